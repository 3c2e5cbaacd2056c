#pragma once

#include <string>
#include <string_view>

#include "data/views/SettingData.h"
#include "engine/core/Event.h"

/// The language, the two sound switches and the way in and out of the cloud save.
namespace Controller::Setting {

inline Event<> m_eventChangeLanguage;
inline Event<> m_eventChangeBGM;
inline Event<> m_eventChangeSFX;

/// Steps to the next language, and from the last to the first.
void ChangeLanguage();
void ChangeBGM();
void ChangeSFX();

/// The player's progress as a cloud payload.
std::string SaveCloudData();
/// Takes the progress of a payload over. Gives false, and changes nothing, when the payload is bad.
bool LoadCloudData(std::string_view saveData);

}  // namespace Controller::Setting
