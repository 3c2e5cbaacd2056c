#pragma once

#include <vector>

#include "data/save/SaveRecords.h"

/// A ball skin, which the clear of `openLevel` unlocks and `price` coins buy.
struct BallData {
    /// In hundredths of a world unit, for a `size` from 1 to 3.
    static float GetRadius(int size);

    int index = 0;
    int price = 0;
    int size = 0;
    float radius = 0;
    int openLevel = 0;
    /// The balls that it adds to every shot.
    int addBallCount = 0;
    /// Unlocked, and not yet looked at.
    bool isNewOpenBall = false;
    SaveBall* saveData = nullptr;
};

namespace Data::Ball {

inline std::vector<BallData> ballDatas;
/// Some ball is unlocked and not yet looked at.
inline bool isNewOpenBall = false;
/// The last clear unlocked balls, and those of `listOpenBalls` are still to be announced.
inline bool isEnableOpenBall = false;
inline std::vector<int> listOpenBalls;

/// The first ball is always the player's.
void LoadData();
BallData* GetBallData(int index);
BallData* GetSelectBall();

}  // namespace Data::Ball
