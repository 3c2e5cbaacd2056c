#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "stage/balls/GuidePointData.h"

class GuideLineDontMove;

/// Works out the aim guide: where the centre of a ball would go from this node. It casts only after a change.
class BallDirectionLine : public Component {
    COMPONENT(BallDirectionLine, Component)
public:
    /// The plain guide sees only the walls and bounces once; the golden one sees bricks too, and bounces three times.
    void ChangeDistance();
    /// Takes the radius of a ball skin.
    void SetRadius(float radius);
    void SetStart(Vec3 worldPoint);
    /// `isGuide` asks for the hint's straight line.
    void SetDirectionPosition(Vec2 direction, bool isGuide);

    const GuidePoints& Points() const { return m_arrayPoints; }

private:
    void OnActivate() override { m_isChange = true; }
    /// After the finger and the hint hand have moved, so the guide never lags a frame behind them.
    void OnLayout() override;

    void Cast(Vec2 origin, Vec2 direction, float length, int bounces);
    void AddPoint(Vec2 point);
    void SetGuideLine();

    GuideLineDontMove* m_guideLineDontMove = nullptr;
    float m_distance = 14;

    GuidePoints m_arrayPoints;
    size_t m_arrayIndex = 0;
    Vec2 m_direction{0, 1};
    float m_radius = 0.11f;
    LayerMask m_maskLayers;
    bool m_isChange = false;
    bool m_isGuide = false;
    int m_curveCount = 0;
};
