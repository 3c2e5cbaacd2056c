#pragma once

#include <string>
#include <vector>

#include "engine/platform/Device.h"

/// An advertisement identifier that differs between the two phone platforms.
struct AdsIds {
    std::string ios_ID;
    std::string aos_ID;

    const std::string& GetID() const { return Device::kPlatform == Device::Platform::Android ? aos_ID : ios_ID; }
    void Copy(const AdsIds& other) { *this = other; }
};

/// The advertisement settings, from the resource "AdsSetting". The game reads the key and the log switch; the rest is
/// there for an advertisement network.
struct AdsSetting {
    /// What is missing or faulty keeps its default.
    static AdsSetting Load();

    /// The units for trying a format out, such as "banner", "interstitial", "reward" or "native".
    static AdsIds GetTestID(const std::string& format) { return {"test-ios-" + format, "test-aos-" + format}; }

    bool IsEnableLog = false;
    bool IsTestAds = false;
    bool IsAutoRetry = false;
    std::string appKey;
    std::string networkSdkKey;
    AdsIds networkAppID;
    std::vector<AdsIds> bannerID;
    std::vector<AdsIds> interstitialID;
    std::vector<AdsIds> rewardID;
    std::vector<AdsIds> nativeID;
};
