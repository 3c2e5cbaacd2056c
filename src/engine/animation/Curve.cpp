/*
 * Maps the share of time to the share of the way; each ease gives 0 at 0 and 1 at 1.
 */
#include "engine/animation/Curve.h"

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return 1 - left * left;
        case Ease::smooth: return t * t * (3 - 2 * t);
        // Halfway in time this is already about 1.09.
        case Ease::back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::step: return t < 1 ? 0 : 1;
    }
    return t;
}
