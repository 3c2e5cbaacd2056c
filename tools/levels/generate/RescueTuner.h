#pragma once

#include "levels/generate/RescueDesigner.h"

/// Gives a rescue level its hit points: more the later it comes, but no more than leave the order to the player.
namespace RescueTuner {

/// Throws when no hit points will do.
TableMap Tune(const RescueDesign& design, int level, uint64_t seed);

}  // namespace RescueTuner
