/*
 * Counts the player's actions towards achievements, pays their coins and reports cleared levels to
 * the game service. The saved counts are the source, and rewardState is worked out from them, so
 * each change of a count is followed by CheckAchievementRewardState and then by the event. The
 * game service's achievements take a separate path that depends on levels alone.
 */
#include "data/controllers/AchievementController.h"

#include "data/controllers/UserController.h"
#include "data/views/FindView.h"
#include "data/views/LevelData.h"
#include "services/gameservice/GameServiceManager.h"

namespace Controller::Achievement {

using Data::Achievement::achievementDatas;
using Data::Achievement::achievementGameServiceDatas;

void Init() {
    CheckAchievementGameService();
}

void SetNewDate() {
    for (AchievementData& achievement : achievementDatas) {
        if (achievement.repeat != ACHIEVEMENT_REPREAT_TYPE::DAILY) continue;
        achievement.saveData->rewardCount = 0;
        achievement.saveData->achievementCount = 0;
        // Must follow both resets, or the state would still reflect yesterday's counts.
        CheckAchievementRewardState(achievement);
    }
    m_eventChangeAchievement.Raise();
}

void AddAchievement(ACHIEVEMENT_TYPE type, int) {
    AchievementData* achievement = Data::Achievement::GetAchievementData(type);
    // A type without an achievement is ignored, and no event is raised.
    if (!achievement) return;
    ++achievement->saveData->achievementCount;
    CheckAchievementRewardState(*achievement);
    m_eventChangeAchievement.Raise();
}

void CheckAchievementRewardState(AchievementData& achievement) {
    achievement.rewardState = achievement.ComputeRewardState();
}

void GetAchievementReward(ACHIEVEMENT_TYPE type) {
    AchievementData* achievement = Data::Achievement::GetAchievementData(type);
    if (!achievement || achievement->rewardState != REWARD_STATE::ENABLE_REWARD) return;
    // Counting the claim before the state is worked out again is what keeps the same claim from
    // being paid twice.
    ++achievement->saveData->rewardCount;
    User::AddPrevCoin(achievement->reward);
    CheckAchievementRewardState(*achievement);
    m_eventChangeAchievement.Raise();
}

bool IsAnyEnableReward() {
    return FindView(achievementDatas, &AchievementData::rewardState, REWARD_STATE::ENABLE_REWARD) != nullptr;
}

void CheckAchievementGameService() {
    const int clearedLevel = Data::Level::GetLastClearLevel();
    for (const AchievementGameServiceData& achievement : achievementGameServiceDatas) {
        // Reports everything up to the last cleared level, so an achievement that was reported
        // earlier is sent again on each call.
        if (achievement.level <= clearedLevel) GameServiceManager::Instance().ReportAchievemnet(achievement.GetID());
    }
}

void AchieveGameservice(int clearLevel) {
    for (const AchievementGameServiceData& achievement : achievementGameServiceDatas) {
        // Only an exact match counts: clearing level 30 reports an entry for 30 but not one for
        // 20.
        if (achievement.level == clearLevel) GameServiceManager::Instance().ReportAchievemnet(achievement.GetID());
    }
}

}  // namespace Controller::Achievement
