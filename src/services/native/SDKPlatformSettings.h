#pragma once

#include <string>

#include "engine/platform/Device.h"

/// An identifier that differs between the two phone platforms.
struct SDKPlatformSettings {
    std::string ID_iOS;
    std::string ID_AOS;

    const std::string& GetID() const { return Device::kPlatform == Device::Platform::Android ? ID_AOS : ID_iOS; }
    void Copy(const SDKPlatformSettings& other) { *this = other; }
};
