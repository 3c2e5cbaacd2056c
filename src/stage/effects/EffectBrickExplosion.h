#pragma once

#include "data/enums/BoardEnums.h"
#include "engine/core/Color.h"
#include "stage/effects/OneShotEffect.h"

/// A brick bursting into pieces of its own shape and colour.
class EffectBrickExplosion : public OneShotEffect {
    COMPONENT(EffectBrickExplosion, OneShotEffect)
public:
    /// A new one for a brick of that colour, or nothing when that is no colour.
    static EffectBrickExplosion* GetEffectBrickExplosion(BRICK_COLOR_TYPE color);

    void ShowEffect(BRICK_SHAPE type);

private:
    void Tint(BRICK_COLOR_TYPE color);

    Node* m_objRectangle = nullptr;
    Node* m_objTriangle = nullptr;
    /// By BRICK_COLOR_TYPE.
    std::vector<Color> m_brickColors;
};
