/*
 * Wins a level, shows a reward ad and saves to the cloud with the settings as shipped, then checks
 * that the callbacks succeed while no request runs and no socket is opened.
 */
#include <filesystem>

#include "data/controllers/SettingController.h"
#include "services/ads/AdManager.h"
#include "services/ads/house/HouseAdService.h"
#include "services/gameservice/GameServiceManager.h"
#include "services/stagelog/qxStageLogMng.h"
#include "support/GameTest.h"

namespace {

using OfflineTest = GameTest;

int CountSockets() {
    int count = 0;
    // Each entry is an open descriptor of this process, and a socket adds one.
    for (const auto& file : std::filesystem::directory_iterator("/dev/fd")) count += file.is_socket();
    return count;
}

TEST_F(OfflineTest, AsShippedEveryServiceWorksWithoutAConnection) {
    // Sockets that were open before the test don't count against it.
    const int inherited = CountSockets();
    bool isRewarded = false;
    bool isSaved = false;
    WinLevel(1);
    ASSERT_TRUE(qxStageLogMng::inst().IsLog());

    // The card sends the game to the background, which is when a stage log would be uploaded.
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, nullptr, nullptr, [&] { isRewarded = true; });
    GameServiceManager::Instance().SaveData(Controller::Setting::SaveCloudData(),
                                            [&](bool isSuccess, const std::string&) { isSaved = isSuccess; });
    EXPECT_FALSE(qxStageLogMng::inst().IsLog());
    // The condition must stay false for the whole wait, so running out of time is the success.
    EXPECT_FALSE(RunUntil([&] { return Http::IsBusy() || CountSockets() > inherited; }, 3.1));
    HouseAdService::Instance().Dismiss();
    RunFrames();
    EXPECT_TRUE(isRewarded);
    EXPECT_TRUE(isSaved);
}

}  // namespace
