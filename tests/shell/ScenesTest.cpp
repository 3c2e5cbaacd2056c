/*
 * Checks how scenes replace each other and what the intro sets up. A change with a fade goes
 * through a black, empty scene, waits there if asked, loads the next scene in the dark and fades
 * in; callbacks mark the black and the clear moment. The SceneChanger tests step through time and
 * read the darkness from the fade image. The Boot tests cover the start of the game, the banner,
 * saving and the return of the focus.
 */
#include <gmock/gmock.h>

#include "data/controllers/UserController.h"
#include "data/views/IngameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "services/ads/AdManager.h"
#include "shell/fitting/UIBackground.h"
#include "shell/scenes/SceneGame.h"
#include "shell/scenes/SceneTerm.h"
#include "shell/scenes/UITermEU.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIFadeOutIn.h"
#include "shell/ui/UIPopupExit.h"
#include "support/GameTest.h"

namespace {

bool IsBannerShown() {
    const Node* banner = Node::Root().Find("HouseAdBanner");
    // False both when there is no banner node and when it is hidden.
    return banner && banner->IsActive();
}

class SceneChanger : public GameTest {
protected:
    static float Darkness() {
        const Image& fade = *NodeOf(*Scenes::Find<UIFadeOutIn>(), "m_imgFade").Get<Image>();
        // An inactive fade image counts as clear, whatever alpha it still has.
        return fade.IsActive() ? fade.GetColor().a : 0;
    }
};

TEST_F(SceneChanger, StaysBlackInTheEmptySceneForAsLongAsItIsAskedTo) {
    std::vector<std::string> steps;
    // The cast cuts fractions off, so 1 is recorded only at full black.
    const auto note = [&] { steps.push_back(Scenes::CurrentName() + ' ' + std::to_string(int(Darkness()))); };
    bool mayGoOn = false;
    // With game time stopped, the fade has to run on real time.
    Time::SetScale(0);
    UI().SetScene<SceneTerm>(
        {.onCompleteFadeOut = note, .waitFadeOutUntilTrue = [&] { return mayGoOn; }, .onCompleteFadeIn = note});
    EXPECT_EQ(Darkness(), 1);

    RunSeconds(3);
    EXPECT_EQ(UI().GetCurrentScene(), "");
    EXPECT_FALSE(Scenes::Find<SceneLobby>());

    mayGoOn = true;
    // Half the darkness after 0.25 seconds means a fade-in of about half a second.
    RunSeconds(0.25);
    EXPECT_EQ(UI().GetCurrentScene(), "SceneTerm");
    EXPECT_NEAR(Darkness(), 0.5, 0.1);
    FinishSceneChange();
    EXPECT_THAT(steps, testing::ElementsAre("SceneEmpty 1", "SceneTerm 0"));
}

TEST_F(SceneChanger, ALaterChangeTakesOverAtAnyMomentAndLoadsInTheDark) {
    int staleCalls = 0;
    const auto takeOver = [] { UI().SetScene<SceneLobby>(); };
    const auto stale = [&] { ++staleCalls; };
    // Each row interrupts a first change at another moment, either after some frames or from its
    // own callback. The replaced change must not call back any more, and the extra second at the
    // end gives a late call time to show.
    const struct {
        const char* moment;
        SceneChange first;
        /// Frames until the test itself takes over; none when a callback does.
        int frames = 0;
    } cases[] = {{"while leaving", {.onCompleteFadeOut = stale, .onCompleteFadeIn = stale}, 1},
                 {"while waiting", {.waitFadeOutUntilTrue = [] { return false; }, .onCompleteFadeIn = stale}, 10},
                 {"while fading in", {.onCompleteFadeIn = stale}, 15},
                 {"once it is dark", {.onCompleteFadeOut = takeOver, .onCompleteFadeIn = stale}},
                 {"once it is clear", {.onCompleteFadeIn = takeOver}}};
    for (const auto& [moment, first, frames] : cases) {
        SCOPED_TRACE(moment);
        UI().SetScene<SceneTerm>(first);
        RunFrames(frames);
        if (frames > 0) takeOver();

        ASSERT_TRUE(RunUntil([] {
            // Checked each time RunUntil asks, so the empty scene may not be seen lit at any point
            // on the way.
            if (Scenes::CurrentName() == "SceneEmpty") {
                EXPECT_EQ(Darkness(), 1);
            }
            return UI().GetFadeState() == UIManager::FADE_STATE::NONE;
        }));
        EXPECT_EQ(Darkness(), 0);
        RunSeconds(1);
        EXPECT_EQ(Scenes::CurrentName(), "SceneLobby");
        // SetScene leaves the previous scene empty, whereas OpenScene records it for BackScene.
        EXPECT_EQ(UI().GetPrevScene(), "");
        EXPECT_EQ(staleCalls, 0);
    }
}

TEST_F(SceneChanger, SwallowsTheBackKeyButKeepsOpenPopups) {
    // The loop has no other step than the key press, so PressBackKey must also move the fade on.
    // Only the press after the change opens the popup, which then survives the move to SceneTerm.
    UI().SetScene<SceneLobby>();
    while (UI().GetFadeState() != UIManager::FADE_STATE::NONE) PressBackKey();
    EXPECT_EQ(TopPopup(), "none");

    PressBackKey();
    GoTo<SceneTerm>();
    EXPECT_EQ(TopPopup(), "UIPopupExit");
}

TEST_F(SceneChanger, TheHooksOfASceneThatIsGoneDoNothing) {
    UI().SetScene("SceneEmpty", {.withFade = false});
    RunSeconds(0.1);
    EXPECT_EQ(Darkness(), 0);
    PressBackKey();
    EXPECT_EQ(TopPopup(), "none");
}

TEST_F(SceneChanger, GoesBackToTheSceneBefore) {
    UI().OpenScene<SceneTerm>();
    FinishSceneChange();
    EXPECT_EQ(UI().GetPrevScene(), "SceneLobby");
    UI().BackScene();
    FinishSceneChange();
    EXPECT_EQ(Scenes::CurrentName(), "SceneLobby");
    EXPECT_EQ(UI().GetPrevScene(), "SceneTerm");
}

TEST_F(SceneChanger, ScenesFollowTheShapeOfTheWindow) {
    GoTo<SceneTerm>();
    // The camera keeps a width of 7.2 units: 3.6 * 2340 / 1080 is 7.8, while 900 by 1200 would
    // give 4.8 and is held at 6.4. The background keeps 9:16 and still covers the screen: 1080 by
    // 2340 is 720 by 1560 on the canvas, and 1560 * 9 / 16 is 877.5.
    const struct {
        IVec2 screen;
        float cameraSize, backgroundWidth;
    } cases[] = {{{1080, 2340}, 7.8f, 877.5f}, {{720, 1280}, 6.4f, 720}, {{900, 1200}, 6.4f, 960}};
    for (const auto& [screen, cameraSize, backgroundWidth] : cases) {
        Screen::SetWindowSize(screen);
        EXPECT_NEAR(Camera::Main()->OrthographicSize(), cameraSize, 1e-3);
        EXPECT_NEAR(Scenes::Find<UIBackground>()->GetNode().Size().x, backgroundWidth, 0.1);
    }
}

TEST_F(SceneChanger, ALevelShowsTheBannerOnlyOnATallScreen) {
    WriteResource("SceneGame.json", R"({"component": "SceneGame"})");
    // Exactly twice as high as wide is not enough; 2280 gives a ratio of 2.11. The resize alone
    // has to bring the banner, without a new scene.
    Screen::SetWindowSize({1080, 2160});
    GoTo<SceneGame>();
    EXPECT_FALSE(IsBannerShown());
    Screen::SetWindowSize({1080, 2280});
    EXPECT_TRUE(IsBannerShown());
}

TEST_F(SceneChanger, EuropesPanelAsksAgainWhenTheBoxIsNotTicked) {
    GoTo<SceneTerm>();
    UITermEU& panel = *Scenes::Find<UITermEU>();
    ASSERT_FALSE(panel.IsActive());
    panel.SetActive(true);
    RunFrames();

    Tap(panel, "m_btnPolicy");
    EXPECT_THAT(Device::LastOpenedUrl(), testing::EndsWith("/privacy"));
    // OK without the tick only opens the question and leaves TermEU at 0; ticking the box and
    // pressing OK again stores 1 and moves on.
    Tap(panel, "m_btnOK");
    EXPECT_TRUE(NodeOf(panel, "m_objWithdraw").IsActive());
    Tap(panel, "m_btnWithdrawYes");
    EXPECT_EQ(Prefs::GetInt("TermEU"), 0);

    Tap(panel, "m_toggleAccept");
    Tap(panel, "m_btnOK");
    FinishSceneChange();
    EXPECT_EQ(Prefs::GetInt("TermEU"), 1);
    EXPECT_EQ(Scenes::CurrentName(), "SceneLobby");
}

using Boot = GameDataTest;

TEST_F(Boot, TheTitlePreparesTheFirstLevel) {
    // Starting at 2 shows that the title sets the level itself.
    Controller::Ingame::SetLevel(2);
    Scenes::Load("SceneIntro");
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "SceneLobby"; }, 20));
    EXPECT_NEAR(Time::RealNow(), 3 + 8, 0.4);
    EXPECT_EQ(Data::Ingame::level, 1);
}

TEST_F(Boot, TheLogoJingleSoundsInTheSecondFrame) {
    Scenes::Load("SceneIntro");
    RunFrames(2);
    bool isSounding = false;
    for (const AudioSource* source : SoundManager::Instance().GetNode().GetAll<AudioSource>())
        isSounding |= source->IsPlaying() && source->Clip() && source->Clip()->Path() == "Sounds/thornvale_logo";
    EXPECT_TRUE(isSounding);
}

TEST_F(Boot, TheBannerIsGoneFromLevel300On) {
    // The two counts lie on either side of the limit, and the restart makes each round begin anew.
    for (const int cleared : {299, 300}) {
        SkipLevels(cleared);
        Data::User::Local().isFirstPlay = false;
        RestartGame();
        Scenes::Load("SceneIntro");
        RunSeconds(4);
        EXPECT_EQ(IsBannerShown(), cleared < 300);
    }
}

TEST_F(Boot, GoingToTheBackgroundSaves) {
    ASSERT_TRUE(SceneIntro::LoadGame());
    Controller::User::AddCoin(77);
    Application::SetMinimised(true);
    EXPECT_THAT(Prefs::GetString("userData"), testing::HasSubstr(R"("coin":77)"));
}

TEST_F(Boot, RegainingTheFocusEndsATripUnlessTheGameIsStillCovered) {
    ASSERT_TRUE(SceneIntro::LoadGame());
    for (const bool isCovered : {false, true}) {
        AdManager::Instance().SetPauseAds(false);
        Application::SetCovered(isCovered);
        Application::SetFocused(false);
        Application::SetFocused(true);
        EXPECT_EQ(AdManager::Instance().GetDonShowPause(), !isCovered);
    }
}

TEST_F(Boot, ABrokenTableEndsTheRunWithoutTouchingTheSave) {
    Player().coin = 500;
    Save::SaveData();
    // Memory and save now differ, so a save made by the failed start or during the restart would
    // show up as 0 instead of 500.
    Player().coin = 0;
    WriteResource("Table/ball.json", "[{");
    Scenes::Load("SceneIntro");
    RunFrames();
    EXPECT_EQ(Application::ExitStatus(), 1);
    EXPECT_TRUE(LoggedError("Table/ball"));

    RestartEngine();
    EXPECT_THAT(Prefs::GetString("userData"), testing::HasSubstr(R"("coin":500)"));
}

}  // namespace
