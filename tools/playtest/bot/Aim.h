#pragma once

#include "playtest/bot/ModelBoard.h"

/// How a player chooses the angle of a shot.
namespace Aim {

enum class Skill {
    /// Anywhere upwards, without a look at the board.
    Random,
    /// Tries a fan of shots in the model, and takes the one that leaves the best board even if it goes a little astray.
    Careful
};

/// In degrees; 90 is up.
float Choose(const ModelBoard& board, Skill skill, RandomGenerator& random);

}  // namespace Aim
