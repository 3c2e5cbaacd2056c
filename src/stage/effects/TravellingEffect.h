#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// An effect that flies somewhere and does something to the game when it gets there. GameEffectManager holds it
/// until then.
class TravellingEffect : public Component {
    COMPONENT(TravellingEffect, Component)
public:
    /// It stays where it is, and none of its callbacks is called.
    void StopEffect() { StopRoutines(); }

protected:
    /// Where `target` stands in the space that this effect moves in, at the effect's own depth.
    Vec3 PlaceOf(const Node& target) const;
    /// For the moves that report their positions.
    std::function<void(Vec3)> Mover() const;

    RoutineHandle m_coroutineEffect;
};
