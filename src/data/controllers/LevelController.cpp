/*
 * Turns the outcome of the level in play into saved progress. ClearLevel works on the record of
 * Data::Ingame::level: an open level first goes through ClearFirstTime, which pays and unlocks,
 * and then any clear updates the stars and saves. The pacing of interstitials is separate and
 * counts results in Data::Level::levelClearCount.
 */
#include "data/controllers/LevelController.h"

#include "data/board/BallStock.h"
#include "data/controllers/AchievementController.h"
#include "data/controllers/MysteryController.h"
#include "data/controllers/ShopController.h"
#include "data/controllers/SpyController.h"
#include "data/controllers/UserController.h"
#include "data/save/Save.h"
#include "data/views/IngameData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "services/stagelog/qxStageLogMng.h"

namespace Controller::Level {

namespace {

constexpr int kPointsPerStar = 100;
// Interstitials follow every third result until these levels are cleared.
constexpr int kEverySecondResultLevel = 30;
constexpr int kEveryResultLevel = 100;

// A level that the table lacks counts as not cleared, so a campaign too short for a threshold
// stays at the slower pace.
bool IsCleared(int level) {
    const LevelData* levelData = Data::Level::GetLevelData(level);
    return levelData && levelData->saveData->state == LOCK_STATE::COMPLETE;
}

int StarsEarned(MISSION_TYPE mission) {
    // Three stars need more than maxStarScore, two need only reach secondStarScore. With limits of
    // 550 and 275, a score of 551 gives 3, 550 gives 2 and 274 gives 1. Missions other than BRICK
    // have no score to beat.
    if (mission != MISSION_TYPE::BRICK || Data::Ingame::score > Data::Ingame::maxStarScore) return 3;
    return Data::Ingame::score >= Data::Ingame::secondStarScore ? 2 : 1;
}

void ClearFirstTime(const LevelData& levelData) {
    const int level = levelData.level;
    // The clear is recorded first because the shop's checks further down go by the last cleared
    // level.
    levelData.saveData->state = LOCK_STATE::COMPLETE;
    User::ClearLevel();
    Achievement::AddAchievement(ACHIEVEMENT_TYPE::LEVEL_CLEAR);
    Achievement::AchieveGameservice(level);
    Shop::CheckBuyRemoveAds();
    Mystery::LevelClear();
    Spy::CheckOpenSpy();
    User::AddPrevCash(levelData.cash);
    User::AddPrevCoin(levelData.coin);
    AnalyticsManager::Instance().StageClear(level);
    qxStageLogMng::inst().Stage(level, BrisvaneDefineKey::STAGE_CLEAR_FIRST, 1);

    const LevelData* next = Data::Level::GetLevelData(level + 1);
    // Only a locked level is opened, so one that is already open or complete keeps its state.
    if (next && next->saveData->state == LOCK_STATE::CLOSE) next->saveData->state = LOCK_STATE::OPEN;
    Shop::CheckOpenBall();
    if (level % BallStock::kLevelsPerExtraBall == 0) User::AddBall(1);
}

}  // namespace

void ClearLevel() {
    LevelData* levelData = Data::Level::GetLevelData(Data::Ingame::level);
    if (!levelData) return;
    SaveLevel& saved = *levelData->saveData;
    if (saved.state == LOCK_STATE::OPEN) ClearFirstTime(*levelData);

    // Taken before the stars change, so the old count can still be compared with the new one. A
    // worse replay does not lower the stars.
    levelData->prevStarCount = saved.star;
    saved.star = std::max(saved.star, StarsEarned(levelData->mission));
    // Comes before the save, so that the withdrawn offer is saved too.
    SetEnableAdsSplash(false);
    Save::SaveData();
    qxStageLogMng::inst().Stage(levelData->level, BrisvaneDefineKey::STAGE_CLEAR, 1);
}

void FailLevel() {
    qxStageLogMng::inst().Stage(Data::Ingame::level, BrisvaneDefineKey::STAGE_FAIL, 1);
}

void SetEnableAdsSplash(bool isEnable) {
    const LevelData* levelData = Data::Level::GetLevelData(Data::Ingame::level);
    // Switching off is let through for every mission.
    if (!levelData || (isEnable && levelData->mission != MISSION_TYPE::BRICK)) return;
    levelData->saveData->enableAdsSplash = isEnable;
    m_eventChangeEnableSplashAds.Raise();
}

bool IsEnableLevelInterAds() {
    // With an interval of 3 the counter gives false at 1 and 2, then true at 3 and starts again
    // from 0. Should the interval shrink in between, a counter already past it is due at once.
    if (++Data::Level::levelClearCount < GetLevelInterCount()) return false;
    Data::Level::levelClearCount = 0;
    return true;
}

int GetLevelInterCount() {
    if (IsCleared(kEveryResultLevel)) return 1;
    return IsCleared(kEverySecondResultLevel) ? 2 : 3;
}

int GetTotalStarCount() {
    int stars = 0;
    for (const LevelData& levelData : Data::Level::levelDatas) stars += levelData.saveData->star;
    return stars * kPointsPerStar;
}

}  // namespace Controller::Level
