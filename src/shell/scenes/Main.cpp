/*
 * Ties the application's events to saving and advertisements, and does the work of each frame.
 * Pausing and quitting save the progress; coming back, by resuming or by regaining focus, tells
 * the ad manager. The back key goes to the UI manager, and the frame's time is added to the play
 * time.
 */
#include "shell/scenes/Main.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/PlayTimeController.h"
#include "data/save/Save.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "screens/levels/UIPopupReady.h"
#include "services/ads/AdManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(Main);

void Main::OnActivate() {
    Listen(Application::m_eventPause, [] {
        // A phone may end a paused application without a quit event, so the progress is saved here
        // as well.
        Save::SaveData();
        AdManager::Instance().SetPauseTime();
    });
    Listen(Application::m_eventResume, [] { AdManager::Instance().SetPauseAds(true); });
    // A desktop opens the store page beside the game, so the way back from it is no more than a change of focus.
    Listen(Application::m_eventChangeFocus, [](bool hasFocus) {
        // Focus that returns while the game still counts as in the background is left to the
        // resume event above.
        if (hasFocus && !Application::IsInBackground()) AdManager::Instance().SetPauseAds(true);
    });
    Listen(Application::m_eventQuit, [] { Save::SaveData(); });
}

void Main::OnFrame() {
    if (Input::IsBackKeyDown()) UIManager::Instance().AndroidBackKey();
    Controller::PlayTime::AddPlayTime(Time::Delta());

#if CAROM_DEVELOPER
    // Clears the flag as it is read, so that setting it once makes one jump and not one in every
    // frame.
    if (std::exchange(start, false)) {
        constexpr int kLevelsPerJump = 10;
        // Counts on from the last jump: from 0 the first opens level 10 and the second level 20.
        level += kLevelsPerJump;
        PlayEffectSound(SOUND_EFFECT_TYPE::button);
        // The level is set before the popup opens, so that it is in place when the ready screen
        // appears.
        Controller::Ingame::SetLevel(level);
        OpenPopup<UIPopupReady>();
    }
#endif
}
