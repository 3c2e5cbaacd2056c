#pragma once

#include "engine/platform/Device.h"
#include "services/native/INative.h"

/// The bridge of a device without a plug-in: the engine knows its locale, and nothing watches its network.
class DeviceNative : public INative {
public:
    void Init() override { isEnableNetwork = true; }
    bool GetIsEnableNetwork() const override { return isEnableNetwork; }
    Subscription AddEventChangeNetwork(Event<bool>::Handler) override { return {}; }
    std::string GetLanguageCode() const override { return Device::GetLocale().language; }
    std::string GetCountryCode() const override { return Device::GetLocale().country; }

private:
    bool isEnableNetwork = false;
};

/// An iPhone needs nothing that a desktop does not.
class iOSNative final : public DeviceNative {};

#if CAROM_DEVELOPER
/// Plays a Korean device, so that a developer meets the consent screen.
class EditorNative final : public DeviceNative {
public:
    std::string GetLanguageCode() const override { return "KO"; }
    std::string GetCountryCode() const override { return "KR"; }
};
#endif
