/*
 * Turns a progress value into a share of the way and interpolates by it. Share picks the curve:
 * ten families are stored as "in" forms and the other forms are computed from them, while spring,
 * easeInOutBack and the linear types are handled apart. GetValue caps the progress and passes it
 * to Function, which does the work for floats and vectors alike.
 */
#include "util/EasingCurve.h"

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kVectorOutBackOvershoot = 1;

// A family of curves is given by its "in" form. The "out" form is that turned half round, and "in-out" joins the two.

using InCurve = float (*)(float t);

float Out(InCurve in, float t) {
    return 1 - in(1 - t);
}

float InOut(InCurve in, float t) {
    // Each half is the "in" form at half size, so the two meet at 0.5. With Power<2>, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? 0.5f * in(2 * t) : 1 - 0.5f * in(2 - 2 * t);
}

template <int kExponent>
float Power(float t) {
    float product = t;
    for (int i = 1; i < kExponent; ++i) product *= t;
    return product;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Four parabolic arcs, each a quarter as high as the one before.
float OutBounce(float t) {
    constexpr float kSpan = 2.75f;
    // `middle` is where the arc is lowest and `low` is its height there. Neighbouring arcs meet at
    // 1: at t = 2 / 2.75 the second gives 0.25 + 0.75.
    const auto arc = [t](float middle, float low) { return kSpan * kSpan * Power<2>(t - middle / kSpan) + low; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5 / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float Bounce(float t) {
    // The table wants "in" forms, so the bounce is turned round here; Share's Out turns it back.
    return Out(OutBounce, t);
}

template <const float& kOvershoot>
float Back(float t) {
    // The bracket is negative for small t, which is what makes the curve first go backwards.
    return t * t * (t + kOvershoot * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    // The ends are returned exactly, since Expo(0) is 1/1024 and not 0.
    if (t == 0 || t == 1) return t;
    return -Expo(t) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float SpringShare(float t) {
    // Needs t from 0 to 1, as a negative base with a broken exponent gives no number; Share clamps
    // it.
    const float wobble = std::pow(1 - t, 2.2f) * std::sin(kPi * t * (0.2f + 2.5f * Power<3>(t)));
    return (t + wobble) * (1 + 1.2f * (1 - t));
}

// In the order of EASING_TYPE, which lists three forms of each.
constexpr InCurve kFamilies[] = {Power<2>, Power<3>, Power<4>, Power<5>, Sine, Expo, Circ, Bounce, Back<kBackOvershoot>,
                                 Elastic};
constexpr int kFormCount = 3;

float Share(EASING_TYPE type, float t) {
    if (type == EASING_TYPE::spring) return SpringShare(Clamp01(t));
    // Taken out before the table, because this form has a larger overshoot than the family's other
    // two.
    if (type == EASING_TYPE::easeInOutBack) return InOut(Back<kInOutBackOvershoot>, t);
    if (type < EASING_TYPE::easeInQuad || type > EASING_TYPE::easeInOutElastic) return Clamp01(t);

    // easeOutCubic has the value 7 and easeInQuad 3, so the index is 4: family 1, Power<3>, and
    // form 1, Out. Reordering the enum or the table breaks this.
    const int index = static_cast<int>(type) - static_cast<int>(EASING_TYPE::easeInQuad);
    const InCurve in = kFamilies[index / kFormCount];
    switch (index % kFormCount) {
        case 0: return in(t);
        case 1: return Out(in, t);
        default: return InOut(in, t);
    }
}

}  // namespace

namespace Util::EasingCurve {

float GetValue(float start, float end, float val, EASING_TYPE type) {
    return Function{type}(start, end, std::min(val, 1.f));
}

Vec3 GetValue(Vec3 start, Vec3 end, float val, EASING_TYPE type) {
    return Function{type}(start, end, std::min(val, 1.f));
}

float Function::operator()(float start, float end, float val) const {
    return Lerp(start, end, Share(type, val));
}

Vec3 Function::operator()(Vec3 start, Vec3 end, float val) const {
    const bool isOutBack = type == EASING_TYPE::easeOutBack;
    return Lerp(start, end, isOutBack ? Out(Back<kVectorOutBackOvershoot>, val) : Share(type, val));
}

}  // namespace Util::EasingCurve
