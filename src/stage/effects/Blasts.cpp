/*
 * Registers the plain blasts, and turns the two that have a direction before the base class shows
 * them.
 */
#include "stage/effects/Blasts.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(EffectBrickExplosionForce);
REGISTER_COMPONENT(EffectBoom);
REGISTER_COMPONENT(EffectBoomLine, m_transEffect);
REGISTER_COMPONENT(EffectBoomCross, m_transRoot);
REGISTER_COMPONENT(EffectMissileExplosion);
REGISTER_COMPONENT(EffectOpenKey);
REGISTER_COMPONENT(EffectActiveBrickExplosion);

void EffectBoomLine::ShowEffect(BRICK_EVENT_TYPE type) {
    // The art lies along the row at angle 0; any type but bomb_left_right stands it upright.
    m_transEffect->SetAngle(type == BRICK_EVENT_TYPE::bomb_left_right ? 0 : 90);
    Base::ShowEffect();
}

void EffectBoomCross::ShowEffect(bool isCross) {
    m_transRoot->SetAngle(isCross ? 0 : 45);
    Base::ShowEffect();
}
