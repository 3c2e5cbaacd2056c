/*
 * Keeps a single offset, which Place writes together with the content's position. While the view
 * is held, drags move the offset and OnAnimate measures its speed; after that, Glide carries the
 * speed on, slows it and pulls the content back from beyond its ends. ScrollTo and the wheel stop
 * any glide and stay within the ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Mask.h"

namespace {

// Rates are a second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 14;
constexpr float kFlickResponse = 20;
constexpr float kRestingSpeed = 10;
constexpr float kGiveBeyondEnd = 0.35f;
constexpr float kPixelsPerNotch = 110;

}  // namespace

REGISTER_COMPONENT(ScrollView, m_content, m_horizontal);

void ScrollView::OnCreate() {
    // Anchored and pivoted at its start, the content shows its top or left end at offset 0,
    // whatever its size.
    const Vec2 start = m_horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    m_content->SetAnchors(start, start);
    m_content->SetPivot(start);
    Place(0);
}

void ScrollView::OnDeactivate() {
    // A view switched off while held or gliding must not carry on when it is switched on again.
    m_isHeld = false;
    m_velocity = 0;
}

float ScrollView::Range() const {
    return std::max(0.f, LengthOf(m_content->Size()) - LengthOf(GetNode().Size()));
}

void ScrollView::ScrollTo(float offset) {
    m_velocity = 0;
    Place(std::clamp(offset, 0.f, Range()));
}

void ScrollView::Reveal(const Node& node) {
    ScrollTo(m_offset + Along(node.WorldRect().Center()) - Along(GetNode().WorldRect().Center()));
}

void ScrollView::Affect(Painter& painter) const {
    Mask::ClipTo(GetNode(), painter);
}

bool ScrollView::AdmitsTouch(Vec2 worldPoint) const {
    return GetNode().WorldRect().Contains(worldPoint);
}

void ScrollView::OnPress(const Pointer& pointer) {
    // Content that fits in the view cannot be held, so drags leave it alone.
    m_isHeld = Range() > 0;
    m_heldAt = Along(pointer.world);
    // Speed is measured from here, so earlier scrolling does not count towards the flick.
    m_offsetLastFrame = m_offset;
    m_velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!m_isHeld) return;
    const float at = Along(pointer.world);
    const float pull = std::exchange(m_heldAt, at) - at;
    // Moving from 300 to 280 along the view pulls 20 towards the content's end, but only 7 when
    // already beyond an end.
    Place(m_offset + pull * (Overshoot() == 0 ? 1 : kGiveBeyondEnd));
}

void ScrollView::OnWheel(float notches) {
    if (IsInteractable()) ScrollTo(m_offset - notches * kPixelsPerNotch);
}

void ScrollView::OnAnimate() {
    const float seconds = Time::RealDelta();
    // Without this, a step of zero would divide by zero below.
    if (seconds <= 0) return;
    if (!m_isHeld) return Glide(seconds);
    const float speed = (m_offset - std::exchange(m_offsetLastFrame, m_offset)) / seconds;
    // At 60 frames a second the kept speed moves a third of the way to the measured one, so a
    // single uneven frame does not decide the flick.
    m_velocity = Lerp(m_velocity, speed, Clamp01(kFlickResponse * seconds));
}

void ScrollView::Glide(float seconds) {
    const float overshoot = Overshoot();
    // The exponential makes the slowing the same at any frame rate.
    m_velocity *= std::exp(-seconds * (overshoot == 0 ? kFriction : kFrictionBeyondEnd));
    if (std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
    // The last unit is removed at once, as taking a share each time would never quite arrive. The
    // clamp keeps a long frame from springing past the end.
    const float sprungBack = std::abs(overshoot) < 1 ? overshoot : overshoot * Clamp01(kSpring * seconds);
    Place(m_offset + m_velocity * seconds - sprungBack);
}

void ScrollView::Place(float offset) {
    m_offset = offset;
    m_content->SetAnchoredPosition(m_horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

float ScrollView::Along(Vec2 worldPoint) const {
    const Vec3 local = GetNode().ToLocal(Vec3(worldPoint, 0));
    return m_horizontal ? local.x : -local.y;
}

float ScrollView::Overshoot() const {
    return m_offset - std::clamp(m_offset, 0.f, Range());
}
