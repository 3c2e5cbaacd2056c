/*
 * Builds an `AdsSetting` from its JSON resource, member by member, starting from the defaults in
 * the struct.
 */
#include "services/ads/AdsSetting.h"

#include "engine/core/Resources.h"

// Teaches `ReadMember` the shape of an identifier pair, for the single `networkAppID` as well as
// for the entries of the lists.
static void ReadValue(const Json& json, AdsIds& ids) {
    ReadMember(json, "ios_ID", ids.ios_ID);
    ReadMember(json, "aos_ID", ids.aos_ID);
}

AdsSetting AdsSetting::Load() {
    AdsSetting setting;
    // Writes straight into the local `setting`, so members that are not read stay false or empty.
    Resources::ReadJson("AdsSetting", [&](const Json& json) {
        ReadMember(json, "IsEnableLog", setting.IsEnableLog);
        ReadMember(json, "IsTestAds", setting.IsTestAds);
        ReadMember(json, "IsAutoRetry", setting.IsAutoRetry);
        ReadMember(json, "appKey", setting.appKey);
        ReadMember(json, "networkSdkKey", setting.networkSdkKey);
        ReadMember(json, "networkAppID", setting.networkAppID);
        ReadMember(json, "bannerID", setting.bannerID);
        ReadMember(json, "interstitialID", setting.interstitialID);
        ReadMember(json, "rewardID", setting.rewardID);
        ReadMember(json, "nativeID", setting.nativeID);
    });
    return setting;
}
