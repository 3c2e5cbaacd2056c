/*
 * Sets up the level in play and changes its state, which is kept in Data::Ingame. SetLevel has to
 * come before InitData, which loads that level's map and row and then resets score, balls,
 * boosters and continues. Many setters raise an event after they write, so listeners find the new
 * value; those for balls, round gems and the golden aim raise none.
 */
#include "data/controllers/IngameController.h"

#include "data/board/Board.h"
#include "data/controllers/AchievementController.h"
#include "data/controllers/LevelController.h"
#include "data/views/ConstData.h"
#include "engine/core/Log.h"

namespace Controller::Ingame {

namespace Play = Data::Ingame;

void SetLevel(int level) {
    const std::vector<LevelData>& levels = Data::Level::levelDatas;
    // A number past the end is held to the last level: with 500 levels, 501 becomes 500. This
    // counts on the list being in rising order.
    Play::level = levels.empty() ? level : std::min(level, levels.back().level);
}

bool InitData() {
    const std::optional<TableMap> map = Table::Map::GetTableMap(Play::level);
    // This check and the next come before the first write, so a failed load leaves the previous
    // level's state as it was.
    if (!map) return false;
    const LevelData* levelData = Data::Level::GetLevelData(Play::level);
    if (!levelData) {
        Log::Error("Table/level has no row for level {}", Play::level);
        return false;
    }

    // Taken once at the start, so unlocking or clearing during play does not change it.
    Play::isFirstClearMap = levelData->saveData->state == LOCK_STATE::OPEN;
    Play::brickCombo = 0;
    Play::mapX = map->w;
    // A board of 11 columns gets 13 rows, and one of 22 gets 27.
    Play::mapY = Board::RowsFor(map->w);
    Play::eventMapInfo = map->em;
    Play::mission = levelData->mission;
    SetFreeItemState();
    SetBlockData(*map);
    SetScoreStarPoint();

    SetScore(0);
    SetBuffBall(0);
    SetAddBallWithItem(false);
    SetAddBallWithAds(false);
    SetGoldenAim(false);
    SetSplash(/*isEnable=*/false, /*isAds=*/false);
    SetGuardBrick(false);
    SetSplashEnergy(0);
    InitContinueCount();
    return true;
}

bool HasEnded() {
    using enum GAME_STATE;
    return Play::m_state == DIE || Play::m_state == CLEAR || Play::m_state == Release;
}

void ChangeState(GAME_STATE state) {
    using enum GAME_STATE;
    const bool isContinue = state == RETRY && Play::m_state == DIE;
    // After an end, only Release, INIT and a RETRY from DIE get through. A CLEAR that arrives
    // after DIE is dropped without an event.
    if (HasEnded() && !isContinue && state != Release && state != INIT) return;
    Play::m_state = state;
    m_eventChangeGameState.Raise();
}

void SetScore(int score) {
    Play::score = score;
    m_eventChangeScore.Raise();
}

void AddScore(int score) {
    SetScore(Play::score + score);
}

void SetSplash(bool isEnable, bool isAds) {
    // An advertisement stands in for a full charge. A request to enable with neither falls to the
    // else branch and switches the splash off.
    const bool isPaidFor = isAds || Play::IsSplashCharged();
    if (isEnable && isPaidFor) {
        // Only a splash paid with energy empties the gauge; one from an advertisement leaves it as
        // it is.
        if (!isAds) SetSplashEnergy(0);
        Achievement::AddAchievement(ACHIEVEMENT_TYPE::USE_SPLASH);
        Play::enableSplash = true;
        if (isAds) Level::SetEnableAdsSplash(false);
    } else {
        Play::enableSplash = false;
    }
    m_eventChangeSplash.Raise();
}

void SetSplashEnergy(int count) {
    Play::splashEnergyCount = std::min(count, ConstData::splashEnergyMaxCount);
    m_eventChangeSplash.Raise();
}

void AddSplashEnergy() {
    // Energy gained at the maximum is lost, since the count stops there.
    Play::splashEnergyCount = std::min(Play::splashEnergyCount + 1, ConstData::splashEnergyMaxCount);
    Level::SetEnableAdsSplash(false);
    m_eventChangeSplash.Raise();
}

void SetGuardBrick(bool isActive) {
    Play::enableGuardBrick = isActive;
    m_eventChangeGuardBrick.Raise();
}

void Continue(bool isAds) {
    if (isAds) {
        // Continuing by advertisement also fills the splash gauge and clears the flag until
        // InitContinueCount sets it again.
        SetSplashEnergy(ConstData::splashEnergyMaxCount);
        Play::isEnableContinueAds = false;
    } else {
        ++Play::continueGemCount;
    }
}

void InitContinueCount() {
    Play::continueGemCount = 0;
    Play::isEnableContinueAds = true;
}

void SetGemCount(int count) {
    Play::gemCount = count;
    m_eventChangeGemCount.Raise();
}

void AddGemCount(int count) {
    SetGemCount(Play::gemCount + count);
}

void SetRoundGem(int count) {
    Play::roundGem = count;
}

void AddRoundGem(int count) {
    Play::roundGem += count;
}

void SetBuffBall(int count) {
    Play::addBallWithBuff = count;
}

void AddBuffBall(int count) {
    Play::addBallWithBuff += count;
}

void SetAddBallWithItem(bool isEnable) {
    Play::enableAddBallWithItem = isEnable;
}

void SetAddBallWithAds(bool isEnable) {
    Play::enableAddBallWithAds = isEnable;
}

void SetGoldenAim(bool isEnable) {
    Play::enableGoldenAim = isEnable;
}

void SetFreeItemState() {
    // Drops the last level's offer, so a level without one starts with none.
    Play::freeItemInfo.reset();
    if (const FreeItemLevelData* offer = Data::FreeItem::GetFreeItemLevelData(Play::level)) {
        Play::freeItemInfo.emplace(offer->type, offer->count);
    }
}

void UseFreeItem(ITEM_TYPE) {
    std::optional<FreeItemInfo>& freeItem = Play::freeItemInfo;
    // With no offer, or with one that is no longer free, nothing changes and no event is raised.
    if (!freeItem || freeItem->state != FREE_ITEM_STATE::ENABLE_FREE) return;
    if (freeItem->count == 1) freeItem->state = FREE_ITEM_STATE::NOT_FREE;
    m_eventChangeFreeItem.Raise();
}

}  // namespace Controller::Ingame
