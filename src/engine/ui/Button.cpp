/*
 * Follows a press to its click, and moves m_depth between 0 and 1 by real time; Affect turns that
 * depth into a smaller scale about the button's centre.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace {
constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.12f;
}  // namespace

REGISTER_COMPONENT(Button, m_sink, m_disabledTint);

// Only the picture sinks. The node keeps its scale, which animations may be using, and its touch area.
void Button::Affect(Painter& painter) const {
    if (m_disabledTint != Color::White() && !IsInteractable())
        painter.context.tint = painter.context.tint * m_disabledTint;
    if (m_depth <= 0) return;
    const float scale = 1 - m_sink * m_depth;
    const Vec2 center = GetNode().WorldRect().Center();
    painter.context.view = painter.context.view * Affine::From(center * (1 - scale), 0, Vec2(scale));
}

void Button::OnRelease(const Pointer&, bool isStillOver) {
    if (!std::exchange(m_isHeld, false) || !isStillOver || !IsInteractable()) return;
    // Full depth lets even a tap shorter than the sinking show. It is set before the click, whose
    // handler may deactivate the button and so reset it to 0.
    m_depth = 1;
    OnClick();
}

void Button::OnDeactivate() {
    m_isHeld = false;
    m_depth = 0;
}

void Button::OnAnimate() {
    m_depth = Clamp01(m_depth + Time::RealDelta() / (m_isHeld ? kSinkSeconds : -kRiseSeconds));
}
