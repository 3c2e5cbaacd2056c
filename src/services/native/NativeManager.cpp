/*
 * Forwards each request to the bridge that suits the device, and gives locale codes in capitals
 * whatever the bridge returns.
 */
#include "services/native/NativeManager.h"

#include "engine/platform/Application.h"
#include "engine/scene/Singleton.h"
#include "services/native/AndroidNative.h"
#include "services/native/DeviceNative.h"

namespace {

// The choice is made anew on each call, so `IJavaBridge::current` must be set before the first
// one: otherwise `Init` and later calls would reach different objects. In developer builds a
// locale override skips the Korean bridge.
INative& Bridge() {
    if (IJavaBridge::current) return Singleton<AndroidNative>();
#if CAROM_DEVELOPER
    if (Application::LocaleOverride().empty()) return Singleton<EditorNative>();
#endif
    if (Device::kPlatform == Device::Platform::iOS) return Singleton<iOSNative>();
    return Singleton<DeviceNative>();
}

std::string ToUpper(std::string code) {
    for (char& letter : code) {
        // Only ASCII letters change, whatever the C locale: "ko" becomes "KO", and "KR" stays.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return code;
}

}  // namespace

std::string NativeManager::GetLanguageCode() {
    return ToUpper(Bridge().GetLanguageCode());
}

std::string NativeManager::GetCountryCode() {
    return ToUpper(Bridge().GetCountryCode());
}

void NativeManager::Init() {
    Bridge().Init();
}

bool NativeManager::GetIsEnableNetwork() {
    return Bridge().GetIsEnableNetwork();
}

Subscription NativeManager::AddEventChangeNetwork(Event<bool>::Handler onChange) {
    return Bridge().AddEventChangeNetwork(std::move(onChange));
}

void NativeManager::RemoveEventChangeNetwork(Subscription& subscription) {
    Bridge().RemoveEventChangeNetwork(subscription);
}
