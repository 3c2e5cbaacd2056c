/*
 * Starts the in-game music, fits the ad banner to the screen and opens the pause popup. OnActivate
 * sets up the listeners: a resize runs FitBanner again, and a resume may open the popup through
 * AndroidBackKey.
 */
#include "shell/scenes/SceneGame.h"

#include "data/views/IngameData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "services/ads/AdManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "stage/hud/UIPopupPause.h"

namespace {

// Height over width, about 2.06: a safe area of 1080 by 2400 gives 2.22 and shows the banner,
// while 1080 by 1920 gives 1.78 and hides it.
constexpr float kBannerAspect = 18.5f / 9;

}  // namespace

REGISTER_COMPONENT(SceneGame);

void SceneGame::FitBanner() {
    const Vec2 size = Screen::SafeArea().Size();
    if (size.y / size.x > kBannerAspect) {
        AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    } else {
        AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    }
}

void SceneGame::OnActivate() {
    SoundManager::Instance().PlayBGM(SOUND_BGM_TYPE::INGAME);
    FitBanner();
    Listen(Screen::m_eventResize, FitBanner);
    // Ahead of Main, which sets the flag that OnWillResume reads.
    Listen(Application::m_eventWillResume, &SceneGame::OnWillResume);
    Base::OnActivate();
}

void SceneGame::AndroidBackKey() {
    OpenPopup<UIPopupPause>();
}

void SceneGame::OnWillResume() {
    // Depends on the order of GAME_STATE: RETRY and whatever has a lower value count as in play.
    const bool isInPlay = Data::Ingame::m_state <= GAME_STATE::RETRY;
    const bool hasLeftByChoice = AdManager::Instance().GetDonShowPause();
    if (isInPlay && hasLeftByChoice && !UIManager::Instance().GetCurrentOpenPopup()) AndroidBackKey();
}
