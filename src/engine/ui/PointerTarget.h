#pragma once

#include "engine/render/Visual.h"

/// Where the pointer is.
struct Pointer {
    Vec2 screen;
    /// As an unshaken camera sees it.
    Vec2 world;
};

/// A control on a canvas. It hears of a touch that begins on its node's rectangle, or on anything below it that blocks
/// touches, and follows that touch to its end unless it is deactivated meanwhile.
class PointerTarget : public Visual {
    COMPONENT(PointerTarget, Visual)
public:
    bool CatchesTouch() const override { return true; }

    /// False also within a group that is not interactable. Such a control still blocks touches.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) { m_interactable = isInteractable; }

    virtual void OnPress(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnRelease(const Pointer&, bool /*isStillOver*/) {}
    /// The touch went to a scroll view, or the window lost it.
    virtual void OnCancel() {}

private:
    bool m_interactable = true;
};
