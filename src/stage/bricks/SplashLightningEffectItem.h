#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class LineRenderer;

/// One edge of the splash outline: a line whose ends stay put while the rest jitters.
class SplashLightningEffectItem : public Component {
    COMPONENT(SplashLightningEffectItem, Component)
public:
    void SetPosition(Vec2 start, Vec2 end);

private:
    void OnCreate() override;
    void OnFrame() override { Jitter(); }
    void Jitter();

    LineRenderer* m_lineRenderer = nullptr;
    Vec2 m_direction{0};
    Vec2 m_startPosi{0};
    std::vector<Vec2> m_arrayLinePosi;
};
