#pragma once

#include <string>

#include "engine/core/Event.h"

/// The running program as the game sees it: its folder, its comings and goings, and its end.
namespace Application {

/// Gone to the background.
inline Event<> m_eventPause;
/// Back from the background, in two steps, for those who must see things as they were before others reset them.
inline Event<> m_eventWillResume;
inline Event<> m_eventResume;
inline Event<bool> m_eventChangeFocus;
inline Event<bool> m_eventChangeMinimised;
/// The last thing that happens while the game is whole.
inline Event<> m_eventQuit;

/// What a device lets an application ask for. The desktop window follows the last two.
struct Settings {
    bool runsInBackground = false;
    bool isMultiTouchEnabled = true;
    bool keepsScreenAwake = false;
    int targetFrameRate = 60;
};
inline Settings m_settings;

/// Where everything of this player's is kept.
const std::string& ProfileFolder();
/// The language and country given from outside, such as "en_US"; empty to ask the device.
const std::string& LocaleOverride();

/// Ends the program after this frame, with that exit status.
void Quit(int status = 0);
bool IsQuitting();
int ExitStatus();

/// The game is in the background while it is minimised or covered. Its scaled time then stands still.
bool IsInBackground();
bool IsMinimised();
/// No frames run meanwhile.
void SetMinimised(bool isMinimised);
/// Something that is not the game, such as an advertisement, fills the screen. Frames go on, for its sake.
void SetCovered(bool isCovered);
void SetFocused(bool hasFocus);

void Reset(std::string profileFolder, std::string localeOverride);

}  // namespace Application
