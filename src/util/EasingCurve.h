#pragma once

#include "engine/core/Math.h"

/// Named curves that shape the way from a start to an end as the progress `val` goes from 0 to 1.
namespace Util::EasingCurve {

// clang-format off
/// `immediate` is no jump: like any unknown value, it is `linear`.
enum class EASING_TYPE : int {
    immediate, linear, spring,
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
};
// clang-format on

/// `val` is capped at 1, but may be negative.
float GetValue(float start, float end, float val, EASING_TYPE type);
/// The same, except that `easeOutBack` overshoots less.
Vec3 GetValue(Vec3 start, Vec3 end, float val, EASING_TYPE type);

/// One curve as a function of its own, which takes `val` uncapped: `EaseOutCirc(1, 0, val)`.
struct Function {
    EASING_TYPE type;

    float operator()(float start, float end, float val) const;
    Vec3 operator()(Vec3 start, Vec3 end, float val) const;
};

inline constexpr Function Linear{EASING_TYPE::linear};
inline constexpr Function Spring{EASING_TYPE::spring};
inline constexpr Function EaseInQuad{EASING_TYPE::easeInQuad};
inline constexpr Function EaseOutQuad{EASING_TYPE::easeOutQuad};
inline constexpr Function EaseInOutQuad{EASING_TYPE::easeInOutQuad};
inline constexpr Function EaseInCubic{EASING_TYPE::easeInCubic};
inline constexpr Function EaseOutCubic{EASING_TYPE::easeOutCubic};
inline constexpr Function EaseInOutCubic{EASING_TYPE::easeInOutCubic};
inline constexpr Function EaseInQuart{EASING_TYPE::easeInQuart};
inline constexpr Function EaseOutQuart{EASING_TYPE::easeOutQuart};
inline constexpr Function EaseInOutQuart{EASING_TYPE::easeInOutQuart};
inline constexpr Function EaseInQuint{EASING_TYPE::easeInQuint};
inline constexpr Function EaseOutQuint{EASING_TYPE::easeOutQuint};
inline constexpr Function EaseInOutQuint{EASING_TYPE::easeInOutQuint};
inline constexpr Function EaseInSine{EASING_TYPE::easeInSine};
inline constexpr Function EaseOutSine{EASING_TYPE::easeOutSine};
inline constexpr Function EaseInOutSine{EASING_TYPE::easeInOutSine};
inline constexpr Function EaseInExpo{EASING_TYPE::easeInExpo};
inline constexpr Function EaseOutExpo{EASING_TYPE::easeOutExpo};
inline constexpr Function EaseInOutExpo{EASING_TYPE::easeInOutExpo};
inline constexpr Function EaseInCirc{EASING_TYPE::easeInCirc};
inline constexpr Function EaseOutCirc{EASING_TYPE::easeOutCirc};
inline constexpr Function EaseInOutCirc{EASING_TYPE::easeInOutCirc};
inline constexpr Function EaseInBounce{EASING_TYPE::easeInBounce};
inline constexpr Function EaseOutBounce{EASING_TYPE::easeOutBounce};
inline constexpr Function EaseInOutBounce{EASING_TYPE::easeInOutBounce};
inline constexpr Function EaseInBack{EASING_TYPE::easeInBack};
inline constexpr Function EaseOutBack{EASING_TYPE::easeOutBack};
inline constexpr Function EaseInOutBack{EASING_TYPE::easeInOutBack};
inline constexpr Function EaseInElastic{EASING_TYPE::easeInElastic};
inline constexpr Function EaseOutElastic{EASING_TYPE::easeOutElastic};
inline constexpr Function EaseInOutElastic{EASING_TYPE::easeInOutElastic};

}  // namespace Util::EasingCurve

using Util::EasingCurve::EASING_TYPE;
