/*
 * Connects the game to its store page, by sharing a short link through ShareManager or by opening
 * the platform's full link.
 */
#include "shell/StoreLinks.h"

#include "data/views/ConstData.h"
#include "engine/platform/Device.h"
#include "services/share/ShareManager.h"

void StoreLinks::Share() {
    // The title is left empty, so a desktop's clipboard receives the link alone.
    ShareManager::Instance().ShareText("", ConstData::storeShortLink);
}

void StoreLinks::OpenPage() {
    constexpr bool kIsAndroid = Device::kPlatform == Device::Platform::Android;
    // Every platform but Android gets the iOS link.
    Device::OpenUrl(kIsAndroid ? ConstData::storeLinkAndroid : ConstData::storeLinkIos);
}
