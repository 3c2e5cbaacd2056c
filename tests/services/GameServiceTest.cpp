/*
 * Runs sign-in, saved games, achievements and scores through the game service manager, over a
 * local platform that can be told to fail at a chosen step. Answers come through callbacks some
 * frames later, so the helpers run a few frames and then return what they heard as text. Saving
 * and loading need a saved game that sign-in has opened; before that, and after a logout, they
 * answer "NotOpen".
 */
#include <filesystem>

#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "services/ServicesTest.h"
#include "services/ads/AdManager.h"
#include "services/gameservice/GameServiceManager.h"
#include "services/gameservice/LocalGamePlatform.h"

using Fault = LocalGamePlatform::Fault;

namespace {

class GameServiceTest : public ServicesTest {
protected:
    static GameServiceManager& Service() { return GameServiceManager::Instance(); }
    static void Fail(Fault fault) { LocalGamePlatform::Instance().SetFault(fault); }

    // Notes the order of the callbacks: the result of the login, the event to subscribers, then
    // the callback for the saved game.
    Lines SignIn() {
        Lines heard;
        const Subscription subscription = Service().AddEventChangeLogin([&](bool) { heard.push_back("event"); });
        Service().Login([&](bool isIn) { heard.push_back(isIn ? "in" : "out"); }, [&] { heard.push_back("file"); });
        RunFrames(kPatience);
        return heard;
    }
    void Boot() {
        Service().Init();
        SignIn();
    }
    std::string Save(const std::string& data) {
        // This text survives if no callback comes, so silence fails a test. The callback writes to
        // a local, so the answer has to arrive within kPatience frames.
        std::string result = "no answer";
        Service().SaveData(data, [&](bool isSuccess, const std::string& error) { result = isSuccess ? "ok" : error; });
        RunFrames(kPatience);
        return result;
    }
    std::string Load() {
        std::string result = "no answer";
        Service().LoadData(
            [&](bool isSuccess, const auto& data, const auto& error) { result = isSuccess ? data : error; });
        RunFrames(kPatience);
        return result;
    }

    static constexpr int kPatience = 5;
};

TEST_F(GameServiceTest, ASaveIsThePayloadAloneAndLoadsInAnotherProfile) {
    const TemporaryFolder synced, otherProfile;
    // The cloud folder lies outside the profile, so it is all that the two profiles share.
    WriteResource("SDKSettings.json", R"({"cloudFolder": ")" + synced.Path() + "\"}");
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once: four control or high bytes, a space and eight letters make 13.
    const std::string payload("\0\xFF\r\n progress", 13);
    Boot();
    EXPECT_FALSE(Service().GetSaveDataValid().isValid);
    EXPECT_EQ(Load(), "NotFound");

    Calendar::SetVirtualNow(DateTime::FromLocal({2026, 5, 4, 12}));
    DateTime announced;
    const Subscription subscription = Service().AddEventChangeSaveFile([&](auto state) { announced = state.dateTime; });
    EXPECT_EQ(Save(payload), "ok");
    EXPECT_EQ(announced, DateTime::FromLocal({2026, 5, 4, 12}));
    EXPECT_EQ(Files::Read(synced.Path() + "/saveFile"), payload);

    m_options.profileFolder = otherProfile.Path();
    RestartEngine();
    Boot();
    EXPECT_TRUE(Service().GetSaveDataValid().isValid);
    EXPECT_EQ(Service().GetSaveDataValid().dateTime, announced);
    EXPECT_EQ(Load(), payload);
    // The engine is using otherProfile, a local that goes away before the fixture's own members,
    // so it is shut down first.
    m_engine.reset();
}

TEST_F(GameServiceTest, SignInReportsEachOutcome) {
    Service().Init();
    EXPECT_THAT(SignIn(), ElementsAre("in", "event", "file"));
    EXPECT_TRUE(Service().IsLogin());

    Fail(Fault::SignIn);
    EXPECT_THAT(SignIn(), ElementsAre("out", "event", "file"));
    EXPECT_FALSE(Service().IsLogin()) << "Though the platform remembers the earlier player";

    // Sign-in succeeds without a saved game; what is missing is the last callback, which did come
    // after the failed sign-in above.
    Fail(Fault::Open);
    EXPECT_THAT(SignIn(), ElementsAre("in", "event"));
}

TEST_F(GameServiceTest, ThePauseFlagIsClearOnlyWhileSigningIn) {
    AdManager::Instance().SetPauseAds(true);
    Service().Init();
    Service().Login(nullptr, nullptr);
    // No frame has run since Login, so the sign-in is still under way. The flag must then come
    // back as it was.
    EXPECT_FALSE(AdManager::Instance().GetDonShowPause());
    RunFrames(kPatience);
    EXPECT_TRUE(AdManager::Instance().GetDonShowPause());
}

TEST_F(GameServiceTest, WithNoSavedGameOpenSavingAndLoadingFail) {
    Fail(Fault::Open);
    Boot();
    EXPECT_EQ(Save("new"), "NotOpen");
    EXPECT_EQ(Load(), "NotOpen");

    Fail(Fault::None);
    SignIn();
    EXPECT_EQ(Save("kept"), "ok");
    Service().Logout();
    EXPECT_FALSE(Service().GetSaveDataValid().isValid);
    EXPECT_EQ(Save("new"), "NotOpen");
    EXPECT_EQ(ReadProfileFile("cloud/saveFile"), "kept");
}

TEST_F(GameServiceTest, AFailureIsNamedAndKeepsTheOldCopy) {
    Boot();
    ASSERT_EQ(Save("old"), "ok");
    Fail(Fault::Commit);
    EXPECT_EQ(Save("new"), "WriteError");
    Fail(Fault::Read);
    EXPECT_EQ(Load(), "ReadError");
    Fail(Fault::None);

    // Unlike a permission, this stops the superuser too.
    std::filesystem::create_directories(m_profile.Path() + "/cloud/saveFile.new/in-the-way");
    // The folder made above isn't empty and takes the name of the new copy, so the write fails
    // before the old file is touched.
    EXPECT_EQ(Save("new"), "WriteError");
    EXPECT_EQ(Load(), "old");
}

TEST_F(GameServiceTest, KeepsAchievementsAndTheBestScoresOfAPlayerWhoIsSignedIn) {
    // Nobody is signed in yet, so this score must be dropped. Had it been kept, the best would be
    // 900 and not 70.
    Service().ReportLeaderboard(900, "stars");
    Boot();
    Service().ReportAchievemnet("level10");
    // The 50 after the 70 shows that a lower score doesn't replace a better one.
    for (const int score : {40, 70, 50}) Service().ReportLeaderboard(score, "stars");
    EXPECT_THAT(ReadProfileFile("achievements.json"), HasSubstr(R"("level10": 100)"));
    EXPECT_THAT(ReadProfileFile("leaderboards.json"), HasSubstr(R"("stars": 70)"));
}

}  // namespace
