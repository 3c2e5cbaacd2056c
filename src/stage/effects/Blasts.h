#pragma once

#include "data/enums/BoardEnums.h"
#include "stage/effects/OneShotEffect.h"

// The one-shot effects that are little more than their templates.

/// A brick that was broken by force, whatever its hit points.
class EffectBrickExplosionForce : public OneShotEffect {
    COMPONENT(EffectBrickExplosionForce, OneShotEffect)
};

/// A bomb brick's blast over its eight neighbours.
class EffectBoom : public OneShotEffect {
    COMPONENT(EffectBoom, OneShotEffect)
};

/// A blast along a row or a column.
class EffectBoomLine : public OneShotEffect {
    COMPONENT(EffectBoomLine, OneShotEffect)
public:
    void ShowEffect(BRICK_EVENT_TYPE type);

private:
    Node* m_transEffect = nullptr;
};

/// A blast along a row and a column, or along both diagonals.
class EffectBoomCross : public OneShotEffect {
    COMPONENT(EffectBoomCross, OneShotEffect)
public:
    void ShowEffect(bool isCross);

private:
    Node* m_transRoot = nullptr;
};

/// A missile's hit.
class EffectMissileExplosion : public OneShotEffect {
    COMPONENT(EffectMissileExplosion, OneShotEffect)
};

/// A key brick giving up its key.
class EffectOpenKey : public SelfStartingEffect {
    COMPONENT(EffectOpenKey, SelfStartingEffect)
};

/// The burst of a brick that sets something off in the rescue map.
class EffectActiveBrickExplosion : public SelfStartingEffect {
    COMPONENT(EffectActiveBrickExplosion, SelfStartingEffect)
};
