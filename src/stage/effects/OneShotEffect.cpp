/*
 * Destroys itself after a set life that counts from ShowEffect; Close ends it sooner.
 */
#include "stage/effects/OneShotEffect.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(OneShotEffect, m_life);
REGISTER_COMPONENT(SelfStartingEffect);

void OneShotEffect::ShowEffect() {
    Later(m_life, [this] { Close(); });
}

void OneShotEffect::Close() {
    Destroy(this);
}
