#pragma once

#include <deque>
#include <vector>

#include <box2d/box2d.h>

#include "bench/Volley.h"

class Collider;

/// The yardstick: the game's bodies, pace and contact rule on Box2D alone, without nodes, views, sounds or score.
class BareVolley : b2ContactListener {
public:
    explicit BareVolley(const Volley& volley);

    /// Steps until every ball has landed, or the time is up.
    VolleyCost Run();

private:
    enum Obstacle : uintptr_t { kWall, kFloor, kBrick };
    struct Ball {
        b2Body* body = nullptr;
        Vec2 direction{0};
        Vec2 previous{0};
        Vec2 firstHit{0};
        int hitFrame = -1;
        int hits = 0;
    };
    struct Hit {
        Ball* ball;
        b2Body* obstacle;
    };

    void CopyObstacle(const Collider& collider);
    void Launch();
    void Step();
    void BeginContact(b2Contact* contact) override;
    void Bounce(Ball& ball, b2Body& obstacle);
    void Fly(Ball& ball, Vec2 direction) const;

    Volley m_volley;
    b2World m_world{b2Vec2(0, 0)};
    std::deque<Ball> m_balls;
    std::vector<Hit> m_hits;
    int m_flying = 0;
    VolleyCost m_cost;
};
