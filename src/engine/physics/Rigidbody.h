#pragma once

#include <optional>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class b2Body;

/// Lets physics move a node, with the colliders at and below it. The node is up to date after every step; to put the
/// body somewhere else, place its node. Speeds are in world units, or degrees, a second.
class Rigidbody : public Component, public ContactEvents {
    COMPONENT(Rigidbody, Component)
public:
    /// A body that is not simulated stands still with its colliders gone, and keeps its velocity for later.
    bool IsSimulated() const { return m_simulated; }
    void SetSimulated(bool isSimulated);
    /// A kinematic body moves only as it is told, and nothing pushes it.
    void SetKinematic(bool isKinematic) { Configure(m_kinematic, isKinematic); }
    void SetGravityScale(float scale) { Configure(m_gravityScale, scale); }
    /// Whatever the size of the colliders.
    void SetMass(float mass) { Configure(m_mass, mass); }
    void SetFixedRotation(bool isFixed) { Configure(m_fixedRotation, isFixed); }
    /// No body passes through a static collider, however fast; a bullet does not pass through other bodies either.
    void SetBullet(bool isBullet) { Configure(m_bullet, isBullet); }

    Vec2 Position() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// At the centre of mass.
    void AddImpulse(Vec2 impulse);
    /// Travels to a world point during the next step, as far as solid things allow. Gravity and the body's own
    /// velocity are set aside for that step.
    void MovePosition(Vec2 position);

private:
    friend class Collider;
    friend class ContactQueue;
    friend class HingeJoint;
    friend class PhysicsWorld;

    /// All that decides where the node's colliders are. When it differs from what the body left, the game has moved it.
    struct Placement {
        Affine parent;
        Vec2 position{0};
        Vec3 eulerAngles{0};
        Vec3 scale{0};
        Layer layer;

        bool operator==(const Placement&) const = default;
    };

    struct Pose {
        Vec2 position{0};
        float radians = 0;
    };

    void OnActivate() override { RefreshPresence(); }
    void OnDeactivate() override { RefreshPresence(); }

    template <class T>
    void Configure(T& setting, T value) {
        setting = value;
        if (m_body) ApplySettings();
    }
    void ApplySettings();
    void RefreshMass();
    void RefreshPresence();
    void EnterWorld();
    void LeaveWorld();
    void ReleaseJoints();

    Placement CurrentPlacement() const;
    Pose CurrentPose() const;
    /// Takes the body to its node if the game has moved that.
    void FollowNode();
    void TakePlacement();
    void PlaceNode(const Pose& pose);
    void BeginStep();
    void EndStep();
    /// Puts the node that far through the last step.
    void ShowAt(float fraction);

    bool m_simulated = true;
    bool m_kinematic = false;
    bool m_fixedRotation = false;
    bool m_bullet = false;
    float m_gravityScale = 1;
    float m_mass = 1;
    float m_linearDamping = 0;
    float m_angularDamping = 0.05f;

    b2Body* m_body = nullptr;
    std::vector<Collider*> m_colliders;
    /// The velocities while the body is out of the world, or making a move.
    Vec2 m_keptVelocity{0};
    float m_keptAngularVelocity = 0;
    std::optional<Vec2> m_moveTarget;

    Placement m_placement;
    /// The node's angle is `m_angleOffset + m_degreesPerRadian * the body's`; a mirror makes the factor negative.
    float m_angleOffset = 0;
    float m_degreesPerRadian = 0;
    Pose m_stepStart;
    /// Where the body bounced during the last step.
    std::vector<Vec2> m_bends;
};
