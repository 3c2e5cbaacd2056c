#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Looks at the world from its node. Canvases do not move with it. Without one, the world is seen as canvases are.
class Camera : public Component {
    COMPONENT(Camera, Component)
public:
    /// The camera activated last, if it still is active.
    static Camera* Main();

    /// Half the height in view, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    const Color& Background() const { return m_background; }

    Vec2 WorldToScreen(Vec2 worldPoint) const;

private:
    void OnActivate() override;
    float ScreenPixelsPerUnit() const;

    float m_orthographicSize = 6.4f;
    Color m_background = Color::Black();
};
