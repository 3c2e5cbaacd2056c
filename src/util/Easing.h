#pragma once

#include "engine/animation/Curve.h"
#include "util/EasingCurve.h"

namespace Util {

/// What shapes a tween or a move. Pass an EASING_TYPE or a keyframed Curve wherever one is asked for.
class Easing {
public:
    Easing(EASING_TYPE type = EASING_TYPE::linear) : m_type(type) {}
    Easing(const Curve& curve) : m_curve(curve) {}

    bool IsKeyframed() const { return !m_curve.IsEmpty(); }

    /// The share of the way that is covered at progress `t`.
    float At(float t) const { return IsKeyframed() ? m_curve.Evaluate(t) : EasingCurve::GetValue(0, 1, t, m_type); }

    Vec3 Between(Vec3 start, Vec3 end, float t) const {
        return IsKeyframed() ? Lerp(start, end, At(t)) : EasingCurve::GetValue(start, end, t, m_type);
    }

private:
    EASING_TYPE m_type = EASING_TYPE::linear;
    Curve m_curve;
};

}  // namespace Util
