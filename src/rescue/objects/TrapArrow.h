#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Arrow;

/// Shoots its arrows, once, when the first thing in front of it is a character.
class TrapArrow : public Component {
    COMPONENT(TrapArrow, Component)
public:
    void SetData(float angle);

private:
    void OnFixedStep() override;
    Routine Arm();
    void Shoot();

    std::vector<Arrow*> m_arrayArrows;
    bool m_enableChecking = false;
    bool m_isShot = false;
    Vec2 m_direction{1, 0};
};
