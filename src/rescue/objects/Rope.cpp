#include "rescue/objects/Rope.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "rescue/characters/Beauty.h"

REGISTER_COMPONENT(Rope, m_rigidbody, m_hingeJoint, m_sprieteRendererRope);

namespace {

// A swing wider than this needs more of a push.
constexpr float kWideSwingDegrees = 30;
constexpr float kWideSwingBoost = 1.2f;
// How fast a rope that has lost its load comes to hang straight: degrees a second, for each degree that it is aslant.
constexpr float kSlackenRate = 3;

float SineOfHalf(float degrees) {
    return DirectionAt(degrees / 2).y;
}

}  // namespace

Rope* Rope::GetRope() {
    return Instantiate<Rope>();
}

void Rope::SetData(const TableEventMapRope& ropeData, const TableEventMapCharacter& beautyData, Beauty& beauty,
                   std::function<void(Rope&)> actionRemove) {
    const Vec2 held = Vec2(beautyData.x, beautyData.y) + Beauty::kRopeAnchor;
    Tie(beauty, held - Vec2(ropeData.x, ropeData.y), std::move(actionRemove));
}

void Rope::SetData(const TableEventMapRope& ropeData, const TableEventMapObject& objectData, HingeObject& hingeObject,
                   std::function<void(Rope&)> actionRemove) {
    Tie(hingeObject, {objectData.x - ropeData.x, objectData.y - ropeData.y}, std::move(actionRemove));
}

void Rope::Tie(HingeObject& hingeObject, Vec2 span, std::function<void(Rope&)> actionRemove) {
    m_actionRemove = std::move(actionRemove);
    m_hingeObject = &hingeObject;

    const float fromStraightDown = span == Vec2(0) ? 0 : AngleOf({-span.y, span.x});
    GetNode().SetAngle(fromStraightDown);
    SetCustomValue(fromStraightDown);
    m_sprieteRendererRope->SetSize({m_sprieteRendererRope->Size().x, Length(span)});

    // The load's inertia grows with the square of the room's scale. So must the rope's, for a push to do the same.
    const Vec2 scale = GetNode().WorldScale();
    m_rigidbody->SetMass(scale.x * scale.y);
}

void Rope::SetCustomValue(float angle) {
    const float width = std::abs(angle);
    m_rightPushRange = SineOfHalf(width);
    m_leftPushRange = -m_rightPushRange;
    m_velocityThreshold = width > kWideSwingDegrees ? width * kWideSwingBoost : width;
}

void Rope::CheckSwing() {
    if (!m_hingeObject) {
        // Nothing weighs it down any more, so left alone it would whirl round its bolt.
        m_rigidbody->SetAngularVelocity(-kSlackenRate * GetNode().Angle());
        return;
    }
    const float turn = SineOfHalf(GetNode().Angle());
    const float speed = m_rigidbody->AngularVelocity();
    const bool isSwingingOut = turn * speed > 0 && turn > m_leftPushRange && turn < m_rightPushRange;
    if (isSwingingOut && std::abs(speed) < m_velocityThreshold)
        m_rigidbody->SetAngularVelocity(std::copysign(m_velocityThreshold, speed));
}

void Rope::ActivateObject() {
    if (m_hingeObject) m_hingeObject->CutRope();
    Call(m_actionRemove, *this);
}
