#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "rescue/TableEventMap.h"

class CapsuleCollider;
class Node;
class Rigidbody;
class Skeleton;
struct Contact;

BOOST_DEFINE_ENUM_CLASS(CHARACTER_STATE, NONE, WAIT, MOVE, ATTACK, CLEAR, EXCLAMATION, DIE)

/// The animations of the spy and the girl.
BOOST_DEFINE_ENUM_CLASS(SPY_ANIMATION, NONE, idle, walk, attack, happy, die)

/// The body that the spy, the girl and the enemies have in common: it faces, looks, walks and gets hurt.
/// Lengths are in room units.
class Character {
public:
    CHARACTER_STATE State() const { return m_state; }
    bool IsFacingRight() const { return m_moveRight; }

protected:
    ~Character() = default;

    /// Takes the room's scale, and the direction that the map starts it in.
    void EnterRoom(const TableEventMapCharacter& data, float mapSize);
    /// Turns the figure to `m_moveRight`.
    void Face();

    /// Whether there is anything at all just below `feet`.
    bool HasGroundUnder(const Node& feet, float halfWidth) const;

    /// Looks left and right, and sets `m_moveRight` to the nearer side on which the first thing in sight is wanted.
    /// False when there is no such side.
    bool LookFor(const std::function<bool(const Node&)>& isWanted);

    /// One fixed step forwards, sinking by that share of it; or a hop, when it has hardly moved since `prevPosi`.
    void Walk(Vec2& prevPosi, float sink = 0);

    bool IsHitFromAbove(const Contact& contact) const;
    /// Whether that trigger contact is the end of anybody at all.
    bool IsDeadlyToAll(const Contact& contact) const;
    /// Whether it is the end of the spy or the girl.
    bool IsDeadlyToHeroes(const Contact& contact) const;

    Rigidbody* m_rigidbody = nullptr;
    CapsuleCollider* m_collider = nullptr;
    Skeleton* m_skeletonAnimation = nullptr;
    CHARACTER_STATE m_state = CHARACTER_STATE::NONE;
    bool m_moveRight = false;
    /// World units to a room unit.
    float m_mapSize = 1;

private:
    /// In the world.
    Vec2 Center() const;
};
