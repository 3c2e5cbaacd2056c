#pragma once

#include "engine/core/Color.h"
#include "engine/ui/PointerTarget.h"

/// Sinks while it is held, and clicks when the touch ends on it.
class Button : public PointerTarget {
    COMPONENT(Button, PointerTarget)
public:
    Event<> m_eventClick;

    /// Whether a click now would be heard by anyone.
    virtual bool WouldAct() const { return IsInteractable() && m_eventClick.HasSubscribers(); }

    void Affect(Painter& painter) const override;
    void OnPress(const Pointer&) override { m_isHeld = true; }
    void OnRelease(const Pointer&, bool isStillOver) override;
    void OnCancel() override { m_isHeld = false; }

protected:
    virtual void OnClick() { m_eventClick.Raise(); }

private:
    void OnDeactivate() override;
    void OnAnimate() override;

    /// The share of its size that it loses while held.
    float m_sink = 0.07f;
    Color m_disabledTint;
    bool m_isHeld = false;
    float m_depth = 0;
};
