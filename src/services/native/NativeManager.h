#pragma once

#include <string>

#include "engine/core/Event.h"

/// The device's language, country and network, through the bridge that suits the platform.
namespace NativeManager {

/// In upper case, such as "KO".
std::string GetLanguageCode();
/// In upper case, such as "KR"; empty when the device names none.
std::string GetCountryCode();

/// Starts watching the network.
void Init();
bool GetIsEnableNetwork();
Subscription AddEventChangeNetwork(Event<bool>::Handler onChange);
void RemoveEventChangeNetwork(Subscription& subscription);

}  // namespace NativeManager
