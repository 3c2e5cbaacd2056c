#pragma once

#include <deque>
#include <vector>

#include <box2d/box2d.h>

#include "bench/Volley.h"

/// The yardstick: the game's bodies, pace and contact rule on Box2D alone, without nodes, views, sounds or score.
class BareVolley : b2ContactListener {
public:
    explicit BareVolley(const Volley& volley);

    /// Steps until every ball has landed.
    VolleyCost Run();

private:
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
        const b2Body* obstacle;
    };

    b2Body* AddBox(Vec2 center, Vec2 size);
    void Launch();
    void Step();
    void BeginContact(b2Contact* contact) override;
    void Bounce(Ball& ball, const b2Body& obstacle);
    void Fly(Ball& ball, Vec2 direction) const;

    const Volley& m_volley;
    b2World m_world{b2Vec2(0, 0)};
    const b2Body* m_floor = nullptr;
    std::vector<const b2Body*> m_walls;
    std::deque<Ball> m_balls;
    std::vector<Hit> m_hits;
    float m_speed;
    int m_flying = 0;
    VolleyCost m_cost;
};
