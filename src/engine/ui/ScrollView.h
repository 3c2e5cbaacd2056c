#pragma once

#include "engine/ui/PointerTarget.h"

/// A window on a longer content node, moved by dragging or by the wheel. It glides on after a flick, springs back from
/// beyond its ends, and runs on real time. It places the content itself; give that a size, or a layout that fits it.
class ScrollView : public PointerTarget {
    COMPONENT(ScrollView, PointerTarget)
public:
    Node& Content() const { return *m_content; }

    /// How far the view is from the content's top or left end, from 0 to Range.
    float Offset() const { return m_offset; }
    float Range() const;
    void ScrollTo(float offset);
    /// Brings a node of the content to the middle of the view, as far as the ends allow.
    void Reveal(const Node& node);

    void Affect(Painter& painter) const override;
    bool AdmitsTouch(Vec2 worldPoint) const override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer&, bool) override { m_isHeld = false; }
    void OnCancel() override { m_isHeld = false; }
    void OnWheel(float notches);

protected:
    bool IsHorizontal() const { return m_horizontal; }
    /// The side of `size` that lies along the scrolling.
    float LengthOf(Vec2 size) const { return m_horizontal ? size.x : size.y; }

    void OnCreate() override;
    void OnDeactivate() override;

private:
    void OnAnimate() override;
    void Glide(float seconds);
    void Place(float offset);
    /// How far a world point lies towards the content's end.
    float Along(Vec2 worldPoint) const;
    float Overshoot() const;

    Node* m_content = nullptr;
    bool m_horizontal = false;

    float m_offset = 0;
    float m_velocity = 0;
    float m_heldAt = 0;
    float m_offsetLastFrame = 0;
    bool m_isHeld = false;
};
