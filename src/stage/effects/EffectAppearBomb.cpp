/*
 * Glides the bomb in a straight line from where it stands to its cell. The time is fixed, so a
 * farther cell means a faster glide.
 */
#include "stage/effects/EffectAppearBomb.h"

#include "engine/scene/Fields.h"
#include "stage/effects/EffectPlaces.h"
#include "util/Move.h"

namespace {
constexpr float kGlideSeconds = 0.5f;
}

REGISTER_COMPONENT(EffectAppearBomb);

void EffectAppearBomb::ShowEffect(int x, int y, Action onComplete) {
    Restart(m_coroutineEffect, Util::Move::MoveByTime(&GetNode(), GetNode().LocalPosition(), GetCellPosi(x, y), false,
                                                      kGlideSeconds, EASING_TYPE::linear, std::move(onComplete)));
}
