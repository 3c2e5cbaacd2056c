#pragma once

#include "data/enums/BoardEnums.h"
#include "data/views/ConstData.h"

/// The balls that a player has without boosters, buffs or a bought ball.
namespace BallStock {

/// The first clear of every level that is a multiple of this adds a ball for good.
inline constexpr int kLevelsPerExtraBall = 15;
inline constexpr int kSpecialMissionBalls = 80;

constexpr int BaseFor(MISSION_TYPE mission) {
    return mission == MISSION_TYPE::BRICK ? ConstData::baseBallCount : kSpecialMissionBalls;
}

/// What the levels before this one have added.
constexpr int EarnedBefore(int level) {
    return (level - 1) / kLevelsPerExtraBall;
}

}  // namespace BallStock
