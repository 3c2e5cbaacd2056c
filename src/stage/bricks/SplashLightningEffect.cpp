/*
 * Draws a closed outline round a brick by stretching the corners of one cell over its full size,
 * then giving each pair of neighbouring corners a line item. Items left over are switched off.
 */
#include "stage/bricks/SplashLightningEffect.h"

#include "engine/scene/Fields.h"
#include "stage/bricks/BrickGeometry.h"
#include "stage/bricks/SplashLightningEffectItem.h"

REGISTER_COMPONENT(SplashLightningEffect, m_arrayEffectItems);

void SplashLightningEffect::SetData(std::vector<Vec2> arrayPosi, int width, int height) {
    CheckLongBlock(arrayPosi, width, height);
    for (size_t i = 0; i < m_arrayEffectItems.size(); ++i) {
        const bool hasEdge = i < arrayPosi.size();
        m_arrayEffectItems[i]->SetActive(hasEdge);
        // The remainder closes the outline: with four corners, item 3 runs from corner 3 back to
        // corner 0.
        if (hasEdge) m_arrayEffectItems[i]->SetPosition(arrayPosi[i], arrayPosi[(i + 1) % arrayPosi.size()]);
    }
}

Vec2 SplashLightningEffect::GetCalculatePosi(Vec2 posi, int width, int height) {
    const Vec2 stretch = BrickGeometry::Stretch({std::max(width, 1), std::max(height, 1)});
    // Only positive coordinates move, so the left and lower sides stay on the first cell.
    return posi + Vec2(posi.x > 0 ? stretch.x : 0, posi.y > 0 ? stretch.y : 0);
}

void SplashLightningEffect::CheckLongBlock(std::vector<Vec2>& arrayPosi, int width, int height) {
    for (Vec2& posi : arrayPosi) posi = GetCalculatePosi(posi, width, height);
}
