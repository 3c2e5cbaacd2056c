#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SplashLightningEffectItem;

/// The crackling outline of a brick that is hit by a splash.
class SplashLightningEffect : public Component {
    COMPONENT(SplashLightningEffect, Component)
public:
    /// Draws the outline of one cell, stretched over a brick of `width` by `height` cells.
    void SetData(std::vector<Vec2> arrayPosi, int width, int height);

    /// Carries a point on the right or upper side of the first cell over to that side of the whole brick.
    static Vec2 GetCalculatePosi(Vec2 posi, int width, int height);
    static void CheckLongBlock(std::vector<Vec2>& arrayPosi, int width, int height);

private:
    /// One for each edge that it can draw.
    std::vector<SplashLightningEffectItem*> m_arrayEffectItems;
};
