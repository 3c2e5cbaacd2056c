#pragma once

#include <vector>

#include "engine/core/Affine.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
class Outline;
class Rigidbody;

/// A form that things bounce off or, as a trigger, pass through. It follows its node's world transform and layer.
///
/// It belongs to the nearest Rigidbody at or above its node; without one it is static, and goes where its node is put.
/// Two colliders meet when their layers do (resources/Physics.json) and at least one belongs to a dynamic body.
class Collider : public Component, public ContactEvents {
    COMPONENT(Collider, Component)
public:
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { Reshape(m_offset, offset); }
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { Reshape(m_isTrigger, isTrigger); }
    /// A contact takes the geometric mean of the two frictions, and the greater bounciness.
    void SetMaterial(float friction, float bounciness);

    /// Nothing for a static collider.
    Rigidbody* GetRigidbody() const;
    /// The world point of this collider that is nearest to `point`; inside, that is `point` itself.
    Vec2 ClosestPoint(Vec2 point) const;

protected:
    template <class T>
    void Reshape(T& property, T value) {
        if (std::exchange(property, value) == value) return;
        m_isReshaped = true;
        RequestRefresh();
    }

private:
    friend class ContactQueue;
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// A trigger contact under way.
    struct Touch {
        uint64_t otherStay = 0;
        uint64_t lastStep = 0;
    };

    virtual void Trace(Outline& outline) const = 0;

    void OnActivate() override { RequestRefresh(); }
    void OnDeactivate() override { LeaveWorld(); }
    void OnMoved() override;

    void RequestRefresh();
    /// Brings the simulation up to date with this collider and its node.
    void Refresh();
    void EnterWorld(Rigidbody* owner);
    void LeaveWorld();
    /// Rebuilds the fixtures if the form, its place on the body or the layer has changed.
    void RefreshFixtures();
    void CreateFixtures();
    void DestroyFixtures();

    Vec2 m_offset{0};
    bool m_isTrigger = false;
    float m_friction = 0.4f;
    float m_bounciness = 0;

    /// Tells this stay in the world from every other, of any collider; 0 while outside.
    uint64_t m_stay = 0;
    Rigidbody* m_owner = nullptr;
    b2Body* m_body = nullptr;
    std::vector<b2Fixture*> m_fixtures;
    std::vector<Touch> m_touches;
    Affine m_toBody;
    int m_layerIndex = 0;
    bool m_isReshaped = false;
    bool m_awaitsRefresh = false;
};
