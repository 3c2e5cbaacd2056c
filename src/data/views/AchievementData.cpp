/*
 * Joins achievement rows with their saved counts into views, and works out whether a reward can be
 * claimed. An AchievementData points at its save record, so later counts show through saveData,
 * while rewardState keeps its value until ComputeRewardState is run again and its result stored.
 */
#include "data/views/AchievementData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

AchievementData DataLoadAchievement(const TableAchievement& row) {
    AchievementData achievement{.index = row.index,
                                .type = static_cast<ACHIEVEMENT_TYPE>(row.index),
                                .repeat = row.type,
                                .complete = row.complete,
                                .reward = row.reward,
                                .translate = row.translate,
                                .saveData = &Save::Achievement::GetSaveAchievement(row.index)};
    // Computed last, since it reads repeat, complete and saveData from the filled view.
    achievement.rewardState = achievement.ComputeRewardState();
    return achievement;
}

AchievementGameServiceData DataLoadAchievementGameService(const TableAchievementGameService& row) {
    return {.index = row.index, .ios_id = row.ios_id, .aos_id = row.aos_id, .level = row.level};
}

}  // namespace

REWARD_STATE AchievementData::ComputeRewardState() const {
    const auto claimableAt = [&](int64_t count) {
        return saveData->achievementCount >= count ? REWARD_STATE::ENABLE_REWARD : REWARD_STATE::WAIT;
    };
    switch (repeat) {
        case ACHIEVEMENT_REPREAT_TYPE::DAILY:
            // One claim ends the day; before it, the count must reach complete.
            return saveData->rewardCount == 1 ? REWARD_STATE::COMPLETE : claimableAt(complete);
        // Each claim raises the bar by complete: with complete 10 and 2 claims, 10 * 3 = 30
        // actions are needed. The 64-bit 1 keeps the product from overflowing an int.
        case ACHIEVEMENT_REPREAT_TYPE::REPEAT: return claimableAt(complete * (saveData->rewardCount + int64_t{1}));
    }
    return REWARD_STATE::WAIT;
}

const std::string& AchievementGameServiceData::GetID() const {
#ifdef __ANDROID__
    return aos_id;
#else
    return ios_id;
#endif
}

void Data::Achievement::LoadData() {
    DataLoad(achievementDatas, Table::Achievement::tableAchievements, DataLoadAchievement);
    DataLoad(achievementGameServiceDatas, Table::Achievement::tableAchievementGameServices,
             DataLoadAchievementGameService);
}

AchievementData* Data::Achievement::GetAchievementData(ACHIEVEMENT_TYPE type) {
    return FindView(achievementDatas, &AchievementData::type, type);
}
