#pragma once

#include "engine/scene/Component.h"

struct BaseBrickData;

/// The bolts from a lightning brick to the bricks that it strikes.
class EffectLightning : public Component {
    COMPONENT(EffectLightning, Component)
public:
    void Init();
    /// From the cell (x, y), which is where this stands. Bricks beyond the number of bolts get none.
    void ShowEffect(int x, int y, const std::vector<std::shared_ptr<BaseBrickData>>& brickData);
    void HideEffect();
    void StopTimer() { m_coroutineEffect.Stop(); }

private:
    Routine HideLater();

    std::vector<Node*> m_arrayLightning;
    std::vector<Node*> m_arrayStart;
    std::vector<Node*> m_arrayEnd;
    RoutineHandle m_coroutineEffect;
};
