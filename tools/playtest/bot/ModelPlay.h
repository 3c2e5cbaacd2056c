#pragma once

#include "playtest/bot/Aim.h"
#include "playtest/bot/Attempt.h"

/// Whole levels played in the model, without boosters, splash or continues. The same seed gives the same play.
namespace ModelPlay {

Attempt Play(ModelBoard board, Aim::Skill skill, uint64_t seed);

/// The share of that many attempts that clear the level.
float ClearRate(const ModelBoard& board, Aim::Skill skill, int attempts, uint64_t seed = 1);

}  // namespace ModelPlay
