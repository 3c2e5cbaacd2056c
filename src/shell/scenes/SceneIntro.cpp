/*
 * Boots the game. OnFirstFrame runs LoadGame, which reads tables, save and data in that order
 * before the services and managers that use them, and quits if the tables fail. ShowLogo then
 * holds the logo and passes to the Korean terms or straight to EnterGame. Developer builds can
 * rewrite the level progress in between.
 */
#include "shell/scenes/SceneIntro.h"

#include <limits>

#include "data/controllers/Controller.h"
#include "data/controllers/UserController.h"
#include "data/save/Save.h"
#include "data/tables/Table.h"
#include "data/views/Data.h"
#include "data/views/LevelData.h"
#include "data/views/SettingData.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/MobileAnalyticsStarter.h"
#include "services/gameservice/GameServiceManager.h"
#include "services/native/iOSATTManager.h"
#include "shell/scenes/Main.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/scenes/SceneTerm.h"
#include "shell/scenes/SceneTitle.h"
#include "shell/sound/SoundManager.h"
#include "shell/translation/TranslateManager.h"
#include "shell/ui/UIManager.h"

namespace {

constexpr float kLogoSeconds = 3;
constexpr int kFrameRate = 60;
/// Whoever has cleared this level starts without banners and interstitials.
constexpr int kAdFreeLevel = 300;

}  // namespace

#if CAROM_DEVELOPER
REGISTER_COMPONENT(SceneIntro, testStage, testOpenStage);
#else
REGISTER_COMPONENT(SceneIntro);
#endif

void SceneIntro::OnCreate() {
    Application::m_settings = {.runsInBackground = true,
                               .isMultiTouchEnabled = false,
                               .keepsScreenAwake = true,
                               .targetFrameRate = kFrameRate};
}

void SceneIntro::OnFirstFrame() {
    if (!LoadGame()) return Application::Quit(EXIT_FAILURE);
#if CAROM_DEVELOPER
    if (testStage) TestAllOpen(testOpenStage);
#endif
    Start(ShowLogo());
}

bool SceneIntro::LoadGame() {
    // Nothing else has been started when this fails, so the caller can simply quit.
    if (!Table::LoadData()) return false;
    Save::LoadData();
    Data::LoadData();
    Singleton<Main>();
    // Needs the data loaded above, since the ad setting is worked out from the user and level
    // views.
    InitSDK();
    Controller::Init();

    const SaveSetting& setting = Data::Setting::Saved();
    TranslateManager::Instance().Init();
    TranslateManager::Instance().SetLanguageData(setting.language);
    // Init comes ahead of MuteBGM, which does nothing until the music source exists; the saved
    // mute would be lost the other way round.
    SoundManager::Instance().Init();
    SoundManager::Instance().MuteBGM(!setting.EnableBGM);
    SoundManager::Instance().SetMuteSFX(!setting.EnableSFX);
    return true;
}

void SceneIntro::InitSDK() {
    // Goes ahead of analytics and ads, because iOS ties access to the advertising identifier to
    // the user's tracking choice.
    iOSATTManager().Check();
    AnalyticsManager::Instance().Init();
    AdManager::Instance().Init();
    // Either reason is enough. A last cleared level of 300 removes the ads, 299 does not.
    AdManager::Instance().SetRemoveAds(Data::User::Local().isRemoveAds ||
                                       Data::Level::GetLastClearLevel() >= kAdFreeLevel);
    MobileAnalyticsStarter::Init();
    GameServiceManager::Instance().Init();
    GameServiceManager::Instance().Login({}, {});
}

Routine SceneIntro::ShowLogo() {
    co_await NextFrame();
    PlayEffectSound(SOUND_EFFECT_TYPE::thornvale_logo);
    co_await RealSeconds(kLogoSeconds);
    // With the terms to show, EnterGame is left to the consent panel, which calls it once both
    // boxes are ticked.
    Controller::User::IsCheckKRTerm() ? UIManager::Instance().SetScene<SceneTerm>() : EnterGame();
}

void SceneIntro::EnterGame() {
    // The title clears isFirstPlay when its opening ends, so quitting halfway leaves the flag as
    // it was.
    UIManager::Instance().SetScene(Data::User::Local().isFirstPlay ? SceneTitle::SceneName : SceneLobby::SceneName);
}

#if CAROM_DEVELOPER
void SceneIntro::TestAllOpen(int openStage) {
    constexpr int kAllStars = 3;
    for (const LevelData& level : Data::Level::levelDatas) {
        // The loop variable is const, but saveData is a pointer, so this writes to the save record
        // itself. With openStage 5, levels 1 to 4 end as COMPLETE with three stars, 5 as OPEN and
        // 6 onwards as CLOSE with their stars untouched.
        level.saveData->state = level.level == openStage ? LOCK_STATE::OPEN : LOCK_STATE::CLOSE;
        if (level.level >= openStage) continue;
        level.saveData->state = LOCK_STATE::COMPLETE;
        level.saveData->star = kAllStars;
    }
}

void SceneIntro::TestAllOpenLevel() {
    // A limit above the real level numbers leaves no level to open or lock, so they all become
    // COMPLETE.
    TestAllOpen(std::numeric_limits<int>::max());
}
#endif
