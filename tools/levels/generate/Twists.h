#pragma once

#include "engine/core/Random.h"
#include "levels/generate/Stock.h"

/// Works a topic of the syllabus into a finished drawing, in mirrored pairs, and where it can be put to use.
namespace Twists {

/// False when the level has no spot for it; the level may then be half changed.
bool Add(const Topic& topic, Sketch& level, RandomGenerator& random);

}  // namespace Twists
