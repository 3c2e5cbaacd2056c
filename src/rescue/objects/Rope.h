#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "rescue/IEventActivate.h"
#include "rescue/TableEventMap.h"

class Beauty;
class HingeJoint;
class HingeObject;
class Rigidbody;
class SpriteRenderer;

/// Holds the girl or an object, keeps swinging as widely as it began, and is cut when its group fires.
class Rope : public Component, public IEventActivate {
    COMPONENT(Rope, Component)
public:
    static Rope* GetRope();

    void SetData(const TableEventMapRope& ropeData, const TableEventMapCharacter& beautyData, Beauty& beauty,
                 std::function<void(Rope&)> actionRemove);
    void SetData(const TableEventMapRope& ropeData, const TableEventMapObject& objectData, HingeObject& hingeObject,
                 std::function<void(Rope&)> actionRemove);
    void ActivateObject() override;

    Rigidbody& GetRigidbody() const { return *m_rigidbody; }

private:
    void OnFixedStep() override { CheckSwing(); }
    /// `span` leads from the anchor to where it holds the object.
    void Tie(HingeObject& hingeObject, Vec2 span, std::function<void(Rope&)> actionRemove);
    void SetCustomValue(float angle);
    void CheckSwing();

    Rigidbody* m_rigidbody = nullptr;
    HingeJoint* m_hingeJoint = nullptr;
    SpriteRenderer* m_sprieteRendererRope = nullptr;
    /// The rope is pushed between these two, each the sine of half its angle.
    float m_rightPushRange = 0;
    float m_leftPushRange = 0;
    /// The slowest that it swings outwards, in degrees a second.
    float m_velocityThreshold = 0;
    std::function<void(Rope&)> m_actionRemove;
    Ref<HingeObject> m_hingeObject;
};
