#pragma once

#include "engine/render/Visual.h"

/// Fades a part of a canvas as a whole, and can switch off its controls or let touches through it.
class CanvasGroup : public Visual {
    COMPONENT(CanvasGroup, Visual)
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool isInteractable) { m_interactable = isInteractable; }
    void SetBlocksTouch(bool blocksTouch) { m_blocksTouch = blocksTouch; }

    void Affect(Painter& painter) const override;
    bool AdmitsTouch(Vec2) const override { return m_blocksTouch; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksTouch = true;
};
