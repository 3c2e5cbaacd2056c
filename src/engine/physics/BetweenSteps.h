#pragma once

namespace Physics {

/// While one exists, the bodies' nodes stand as far between their last two steps as the frame does, so that motion is
/// smooth at any refresh rate. It is for drawing only: the game itself never sees these places.
class BetweenSteps {
public:
    BetweenSteps();
    BetweenSteps(const BetweenSteps&) = delete;
    BetweenSteps& operator=(const BetweenSteps&) = delete;
    ~BetweenSteps();
};

}  // namespace Physics
