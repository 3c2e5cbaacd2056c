#pragma once

#include "levels/generate/Sketch.h"

/// Gives a level its hit points, by playing it in the model until it is as hard as its place in the campaign asks.
namespace Tuner {

/// The share of attempts that a player who aims at random should clear. It falls in waves, and rises after each hard
/// level.
float TargetClearRate(int level);

TableMap Tune(const Sketch& sketch, int level, MISSION_TYPE mission, uint64_t seed);

}  // namespace Tuner
