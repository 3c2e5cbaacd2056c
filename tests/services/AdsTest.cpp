/*
 * Exercises the advertisement manager on top of the house service, which shows its own cards and
 * can be told to fail in set ways. Boot sets the fault, initializes the manager and lets the first
 * loads finish. The Show helpers pass callbacks that write their names into one list, so the tests
 * can check which were called, in what order and in which frame. Time is advanced by hand, since
 * the minimum showing times, the retries and the pause rule all depend on it.
 */
#include "data/views/UserData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "services/ServicesTest.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsSetting.h"
#include "services/ads/UINativeADItem.h"
#include "services/ads/house/HouseAdCard.h"
#include "services/ads/house/HouseAdService.h"
#include "services/ads/house/HouseTip.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/translation/TranslateManager.h"

using Fault = HouseAdService::Fault;

namespace {

constexpr auto kBanner = BANNER_TYPE::NORMAL;
constexpr auto kInterstitial = INTERSTITIAL_TYPE::NORMAL;
constexpr auto kReward = REWARD_AD_TYPE::NORMAL;

class AdsTest : public ServicesTest {
protected:
    static AdManager& Ads() { return AdManager::Instance(); }
    static HouseAdService& House() { return HouseAdService::Instance(); }

    void Boot(Fault fault = Fault::None) {
        AnalyticsManager::Instance().Init();
        // The fault comes before the start, so that the very first loads already meet it. After
        // one frame a banner is still loading, hence the two frames at the end.
        House().SetFault(fault);
        Ads().Init();
        RunFrames(2);
    }
    Action Note(const char* what) {
        // Keeps only the pointer to the name, which is enough for the string literals passed here.
        return [this, what] { m_heard.push_back(what); };
    }
    void ShowReward() { Ads().ShowReward(kReward, Note("open"), Note("close"), Note("reward")); }
    void ShowInterstitial() { Ads().ShowInterstitial(kInterstitial, Note("open"), Note("close")); }
    // Empties the list as it returns it, so each check sees only what was called since the last
    // one.
    Lines TakeHeard() { return std::exchange(m_heard, {}); }

    Lines m_heard;
};

TEST_F(AdsTest, ARewardedCardCallsBackAFrameLaterAndInOrder) {
    Boot();
    // The card has to work while the game's clock stands still.
    Time::SetScale(0);
    ShowReward();
    EXPECT_TRUE(Application::IsInBackground());
    EXPECT_FALSE(Ads().GetDonShowPause());
    // Showing must not call back from within the call itself; the first callback comes with the
    // next frame, and the dismissal below follows the same rule.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("open"));

    RunSeconds(3.1);
    House().Dismiss();
    EXPECT_FALSE(Application::IsInBackground());
    EXPECT_THAT(TakeHeard(), IsEmpty());
    RunFrames();
    // The reward comes before the closing, so whoever handles the closing already knows whether it
    // was earned.
    EXPECT_THAT(TakeHeard(), ElementsAre("reward", "close"));
    EXPECT_EQ(Ads().GetRewardState(kReward), REWARD_AD_STATE::LOAD_SUCCESS);
}

TEST_F(AdsTest, AnInterstitialStaysASecondAndTheNextOneLoads) {
    Boot();
    ShowInterstitial();
    RunSeconds(0.9);
    // At 0.9 seconds the card may not be closed yet. The key is swallowed all the same, and the
    // list below still holds no closing after 1.1 seconds.
    Input::FeedBackKey();
    RunFrames();
    EXPECT_FALSE(Input::IsBackKeyDown()) << "The game behind must not hear the key";
    RunSeconds(0.2);
    EXPECT_THAT(TakeHeard(), ElementsAre("open"));

    House().Dismiss();
    EXPECT_EQ(Ads().GetInsterstitialState(kInterstitial), INTERSTITIAL_STATE::LOADING);
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("close"));
    EXPECT_EQ(Ads().GetInsterstitialState(kInterstitial), INTERSTITIAL_STATE::LOAD_SUCCESS);
}

TEST_F(AdsTest, TheGameIsSilentWhileACardIsUp) {
    SoundManager& sound = SoundManager::Instance();
    sound.Init();
    sound.PlayBGM(SOUND_BGM_TYPE::LOBBY);
    Boot();
    RunSeconds(2);
    // Starts an effect at each call, so that a sound begun while a card is up is tested as well as
    // the music already playing.
    const auto countHeard = [&] {
        sound.PlayEffectSound(SOUND_EFFECT_TYPE::death_continue);
        return std::ranges::count_if(Node::Root().GetAll<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && !source->IsMute();
        });
    };
    for (const bool isRewarded : {false, true}) {
        isRewarded ? ShowReward() : ShowInterstitial();
        EXPECT_EQ(countHeard(), 0);
        RunSeconds(3.1);
        House().Dismiss();
        EXPECT_EQ(countHeard(), 2) << "The music and the effect";
        // Gives the effect time to run out, since one still playing would raise the next count
        // above two.
        RunSeconds(10);
    }
}

TEST_F(AdsTest, TheCardsButtonsSkipAndCollect) {
    const auto tap = [&](const char* button) {
        // The button's place is turned into a screen point and real touches are fed in, so the
        // input path is tested too.
        const Vec2 point = Screen::FromWorld(House().Card()->GetNode().Find(button)->WorldRect().Center());
        for (const auto kind : {Input::Touch::Kind::Press, Input::Touch::Kind::Release}) Input::Feed({kind, point});
        RunFrames(2);
    };
    Boot();
    ShowReward();
    RunSeconds(2.8);
    tap("m_btnClose");
    // Skipping before the three seconds are over closes the card without a reward.
    tap("m_btnSkip");
    RunSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("open", "close"));

    ShowReward();
    RunSeconds(3.1);
    tap("m_btnClose");
    EXPECT_THAT(TakeHeard(), ElementsAre("open", "reward", "close"));
}

TEST_F(AdsTest, EveryTipFitsInEveryLanguage) {
    TranslateManager::Instance().Init();
    for (int language = 0; language < static_cast<int>(LANGUAGE_TYPE::MAX); ++language) {
        TranslateManager::Instance().SetLanguageData(static_cast<LANGUAGE_TYPE>(language));
        House().DisplayBanner();
        // The banner and the rewarded card are up together, so each tip is measured in both of
        // their layouts.
        House().ShowRewarded();
        for (int index = 0; index < HouseTip::kCount; ++index) {
            for (HouseTip* tip : House().GetNode().GetAll<HouseTip>()) tip->SetTip(index);
            for (const Text* text : House().GetNode().GetAll<Text>()) {
                // Besides text that is too long, this catches a label with a missing translation,
                // which would begin with "No Key".
                EXPECT_FALSE(text->Overflows() || text->GetText().starts_with("No Key")) << text->GetText();
            }
        }
        House().Dismiss();
        House().HideBanner();
        RunFrames();
    }
}

TEST_F(AdsTest, ViewsAndImpressionsAreReported) {
    if (CAROM_DEVELOPER) GTEST_SKIP() << "A developer's build has no analytics back-ends";
    Boot();
    EXPECT_THAT(TakeEvents("mobile"), ElementsAre("af_ad_view")) << "The banner's load";
    ShowInterstitial();
    EXPECT_THAT(TakeEvents("mobile"), ElementsAre("af_ad_view", HasSubstr(R"("ad_unit_name":"interstitial")")));
    RunSeconds(1.1);
    House().Dismiss();

    ShowReward();
    // An interstitial reports its view at once along with the impression. A rewarded card reports
    // only the impression when shown, and its view follows once it has been watched.
    EXPECT_THAT(TakeEvents("mobile"), ElementsAre(HasSubstr(R"("ad_unit_name":"rewarded")")));
    RunSeconds(3.1);
    House().Dismiss();
    EXPECT_THAT(TakeEvents("mobile"), ElementsAre("af_ad_view"));
    EXPECT_EQ(Data::User::Saved().showInterstitilAdsCount, 1);
    EXPECT_EQ(Data::User::Saved().showRewardAdsCount, 1);
}

TEST_F(AdsTest, BeforeTheServiceStartsOnlyAnInterstitialAnswers) {
    Boot(Fault::NeverStarts);
    EXPECT_EQ(Ads().GetBannerState(kBanner), BANNER_STATE::NONE);
    EXPECT_EQ(Ads().GetRewardState(kReward), REWARD_AD_STATE::NONE);
    ShowInterstitial();
    // The game's flow waits for an interstitial to close, so both callbacks come at once even
    // though nothing is shown. A rewarded request stays unanswered.
    EXPECT_THAT(TakeHeard(), ElementsAre("open", "close"));
    ShowReward();
    RunSeconds(1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(AdsTest, WithNothingToShowRequestsAreAnsweredAtOnce) {
    Boot();
    std::vector<REWARD_AD_STATE> states;
    // Declared after the list it writes to, so it is destroyed first and cannot call into a list
    // that is gone.
    const Subscription subscription =
        Ads().AddEventChangeRewardState(kReward, [&](auto state) { states.push_back(state); });
    House().SetFault(Fault::NoFill);
    // Setting the fault withdraws the card that had already loaded, and the subscriber hears of it
    // without a frame passing.
    EXPECT_THAT(states, ElementsAre(REWARD_AD_STATE::LOAD_FAIL));

    ShowReward();
    EXPECT_THAT(TakeHeard(), ElementsAre("close"));
    EXPECT_TRUE(Ads().GetDonShowPause());
    ShowInterstitial();
    EXPECT_THAT(TakeHeard(), ElementsAre("open", "close"));
    // The failed reward had left the flag set, and the unanswered interstitial clears it again.
    EXPECT_FALSE(Ads().GetDonShowPause());
}

TEST_F(AdsTest, FailingToShowClosesAnInterstitialButOnlyWithdrawsARewardedCard) {
    Boot(Fault::ShowFails);
    ShowInterstitial();
    RunFrames();
    // The card never came up, so there is a closing without an opening.
    EXPECT_THAT(TakeHeard(), ElementsAre("close"));
    ShowReward();
    RunSeconds(1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(Ads().GetRewardState(kReward), REWARD_AD_STATE::LOAD_FAIL);
    EXPECT_FALSE(Application::IsInBackground());
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterTenSecondsOfScaledTime) {
    Boot(Fault::NoFill);
    int loads = 0;
    const Subscription banners = House().m_eventBanner.Subscribe([&](const AdReport&) { ++loads; });
    const Subscription interstitials = House().m_eventInterstitial.Subscribe([&](const AdReport&) { ++loads; });
    // Each round lasts 10.05 seconds, with the retry expected in its last quarter second. By the
    // third round that is between 29.9 and 30.15 seconds, so a delay that drifts would be noticed.
    // The two loads are one banner and one interstitial.
    for (int retry = 1; retry <= 3; ++retry) {
        RunSeconds(9.8);
        EXPECT_EQ(std::exchange(loads, 0), 0);
        RunSeconds(0.25);
        EXPECT_EQ(std::exchange(loads, 0), 2);
    }

    House().SetFault(Fault::None);
    Time::SetScale(0);
    // Twenty seconds pass with the clock stopped, and the banner is not asked for again although
    // it could now be had.
    RunSeconds(20);
    EXPECT_EQ(Ads().GetBannerState(kBanner), BANNER_STATE::LOAD_FAIL);
    Time::SetScale(1);
    RunSeconds(10.1);
    EXPECT_EQ(Ads().GetBannerState(kBanner), BANNER_STATE::LOAD_SUCCESS);
    EXPECT_EQ(Ads().GetInsterstitialState(kInterstitial), INTERSTITIAL_STATE::LOAD_SUCCESS);
}

TEST_F(AdsTest, ABannerAskedForWhileItLoadsStaysHidden) {
    Ads().Init();
    // One frame instead of the two in Boot leaves the banner in the middle of loading.
    RunFrames();
    ASSERT_EQ(Ads().GetBannerState(kBanner), BANNER_STATE::LOADING);
    // This request is dropped and not kept for later: once loaded, the banner stays down until it
    // is asked for again.
    Ads().ShowBanner(kBanner);
    RunFrames();
    EXPECT_FALSE(House().IsBannerUp());
    Ads().ShowBanner(kBanner);
    EXPECT_TRUE(House().IsBannerUp());
}

TEST_F(AdsTest, RemovingAdsLeavesOnlyTheRewardedOnes) {
    Boot();
    Ads().ShowBanner(kBanner);
    Ads().SetRemoveAds(true);
    Ads().ShowBanner(kBanner);
    EXPECT_FALSE(House().IsBannerUp());
    ShowInterstitial();
    // Nothing is shown, yet both callbacks still come, so the game goes on as after a real
    // interstitial.
    EXPECT_THAT(TakeHeard(), ElementsAre("open", "close"));
    EXPECT_TRUE(Ads().GetDonShowPause());
    ShowReward();
    EXPECT_TRUE(House().Card());
}

TEST_F(AdsTest, ThePauseInterstitialNeedsALongAbsence) {
    Boot();
    Ads().SetPauseTime();
    RunSeconds(9.9);
    Ads().ShowPauseInterstitial();
    EXPECT_FALSE(House().Card());
    // Brings the absence to 10.1 seconds, just over the limit that 9.9 had missed.
    RunSeconds(0.2);
    Ads().ShowPauseInterstitial();
    EXPECT_TRUE(House().Card());
    EXPECT_TRUE(Ads().GetDonShowPause());
}

TEST_F(AdsTest, TheShippedSettingHoldsTheApplicationKey) {
    EXPECT_EQ(AdsSetting::Load().appKey, "e82b7d5c3");
}

TEST_F(AdsTest, TheLogSwitchWritesEveryReport) {
    WriteResource("AdsSetting.json", R"({"IsEnableLog": true, "appKey": "0123abcde"})");
    Boot();
    EXPECT_THAT(ReadProfileFile("carom.log"), AllOf(HasSubstr("0123abcde"), HasSubstr("HouseAds Banner Ready")));

    House().m_eventRewarded.Raise(
        {.event = AdEvent::LoadFailed, .errorCode = 7, .description = "gone", .instanceId = "a"});
    // The error code stands in the line twice, and the whole line is compared so that its form
    // stays fixed.
    EXPECT_TRUE(LoggedError("Rewarded LoadFailed / string = a / code = 7 / code = 7 / description = gone"));
    EXPECT_EQ(Ads().GetRewardState(kReward), REWARD_AD_STATE::LOAD_SUCCESS) << "One instance is not the format";
}

TEST_F(AdsTest, TheNativeViewFitsItsPictureButOnlyShowsItsPlaceholder) {
    // The picture is fitted into 510 by 225 with its shape kept. 1020 by 300 is halved because of
    // its width and 400 by 450 because of its height, while 40 by 45 already fits and is not
    // enlarged.
    EXPECT_EQ(UINativeADItem::GetTextureSize({1020, 300}), Vec2(510, 150));
    EXPECT_EQ(UINativeADItem::GetTextureSize({400, 450}), Vec2(200, 225));
    EXPECT_EQ(UINativeADItem::GetTextureSize({40, 45}), Vec2(40, 45));

    UINativeADItem& view = *Instantiate<UINativeADItem>();
    view.m_nativeData = NativeAdData(nullptr, Sprite::Find("ads/tip0"), nullptr, "headline", "body", "action");
    view.SetNativeAD();
    view.SetData(true, NATIVE_TYPE::NORMAL);
    EXPECT_NEAR(view.GetNode().Find("m_imgMain")->Size().y, 225, 0.01);
    EXPECT_EQ(view.GetNode().Find("m_textBody")->Size(), Vec2(510, 30));
    EXPECT_FALSE(view.GetNode().Find("m_objAds")->IsActive());
}

}  // namespace
