/*
 * Answers questions about the level in play from its shared globals, and puts those globals back
 * to their defaults.
 */
#include "data/views/IngameData.h"

#include "data/views/ConstData.h"

bool Data::Ingame::IsSplashCharged() {
    // Energy beyond the maximum still counts as charged: with a maximum of 5, both 5 and 6 pass.
    return splashEnergyCount >= ConstData::splashEnergyMaxCount;
}

bool Data::Ingame::IsFreeItem(ITEM_TYPE type) {
    // The optional is tested first, because its fields may not be read while it is empty, as Reset
    // leaves it.
    return freeItemInfo && freeItemInfo->type == type && freeItemInfo->state != FREE_ITEM_STATE::NOT_FREE;
}

void Data::Ingame::Reset() {
    level = round = mapX = mapY = 0;
    m_state = GAME_STATE::NONE;
    mission = MISSION_TYPE::BRICK;
    eventMapInfo = {};
    freeItemInfo.reset();

    m_listAddtiveLaserBuff.clear();
    m_listMissionBrick.clear();
    m_listPrevRemoveTiles.clear();
    m_arrayLineTiles.clear();
    m_arrayTiles = {};

    random90 = random360 = 0;
    score = secondStarScore = maxStarScore = brickCombo = gemCount = roundGem = 0;
    addBallWithBuff = splashEnergyCount = continueGemCount = 0;
    enableAddBallWithItem = enableAddBallWithAds = enableGoldenAim = enableSplash = enableGuardBrick = false;
    isFirstClearMap = isEnableContinueAds = false;
}
