#include "bench/BareVolley.h"

#include <utility>

#include "data/board/Board.h"
#include "engine/core/Time.h"
#include "stage/balls/Rebound.h"

namespace {

// As the game has them, on a board of the standard width.
constexpr Rect kBoard{{-3.575f, -4.6f}, {3.575f, 4.5f}};
constexpr Vec2 kLauncher{0, -4.465f};
constexpr float kWallLength = 14;
constexpr float kRadius = 0.11f;
constexpr float kSpeed = 14;
constexpr int kStepsBetweenBalls = 3;
constexpr int kStepsPerFrame = 2;
constexpr int kSpeedUpStep = 600;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Fixtures of one negative group never meet.
constexpr int16 kBallGroup = -1;

Vec2 ToVec2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

BareVolley::BareVolley(const Volley& volley) : m_volley(volley), m_speed(kSpeed) {
    m_world.SetContactListener(this);
    m_world.SetAllowSleeping(false);
    m_world.SetAutoClearForces(false);

    m_floor = AddBox({0, kBoard.min.y - 0.5f}, {kWallLength, 1});
    m_walls = {m_floor, AddBox({0, kBoard.max.y + 0.5f}, {kWallLength, 1}),
               AddBox({kBoard.min.x - 0.5f, kBoard.Center().y}, {1, kWallLength}),
               AddBox({kBoard.max.x + 0.5f, kBoard.Center().y}, {1, kWallLength})};
    for (const TableGameBrick& brick : volley.map.br) {
        AddBox(kBoard.min + ConstData::blockGap / 2 + Board::PositionOf(brick.x, brick.y),
               Vec2(ConstData::brickAreaSize));
    }
}

b2Body* BareVolley::AddBox(Vec2 center, Vec2 size) {
    b2BodyDef definition;
    definition.position.Set(center.x, center.y);
    b2PolygonShape box;
    box.SetAsBox(size.x / 2 - b2_polygonRadius, size.y / 2 - b2_polygonRadius);
    b2Body* body = m_world.CreateBody(&definition);
    body->CreateFixture(&box, /*density=*/0);
    return body;
}

void BareVolley::Launch() {
    Ball& ball = m_balls.emplace_back();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(kLauncher.x, kLauncher.y);
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&ball);
    ball.body = m_world.CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.restitution = 1;
    fixture.restitutionThreshold = 0;
    fixture.filter.groupIndex = kBallGroup;
    ball.body->CreateFixture(&fixture);

    Fly(ball, m_volley.direction);
    ++m_flying;
}

VolleyCost BareVolley::Run() {
    const double start = CpuSeconds();
    while (m_flying > 0 || std::ssize(m_balls) < m_volley.balls) Step();
    m_cost.stepTime = CpuSeconds() - start;
    return m_cost;
}

void BareVolley::Step() {
    if (m_cost.steps % kStepsBetweenBalls == 0 && std::ssize(m_balls) < m_volley.balls) Launch();
    if (m_cost.steps == kSpeedUpStep) {
        m_speed *= 2;
        for (Ball& ball : m_balls) {
            if (ball.body) Fly(ball, ball.direction);
        }
    }

    m_world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    for (const auto& [ball, obstacle] : m_hits) {
        if (ball->body) Bounce(*ball, *obstacle);
    }
    m_hits.clear();

    ++m_cost.steps;
    m_cost.ballSteps += m_flying;
    m_cost.mostFlying = std::max(m_cost.mostFlying, m_flying);
}

void BareVolley::BeginContact(b2Contact* contact) {
    b2Body* ball = contact->GetFixtureA()->GetBody();
    b2Body* obstacle = contact->GetFixtureB()->GetBody();
    if (ball->GetType() == b2_staticBody) std::swap(ball, obstacle);
    m_hits.push_back({reinterpret_cast<Ball*>(ball->GetUserData().pointer), obstacle});
}

void BareVolley::Bounce(Ball& ball, const b2Body& obstacle) {
    const int frame = m_cost.steps / kStepsPerFrame;
    if (std::exchange(ball.hitFrame, frame) != frame) {
        ball.hits = 0;
        ball.previous = ball.direction;
    }

    Vec2 direction = Rebound::GetBallDirection(ToVec2(ball.body->GetLinearVelocity()), ball.previous);
    const Vec2 place = ToVec2(obstacle.GetPosition());
    if (++ball.hits == 1) ball.firstHit = place;
    if (ball.hits == 2) direction = Rebound::OffSeam(ball.firstHit, place, ball.previous).value_or(direction);
    Fly(ball, direction);

    if (std::ranges::count(m_walls, &obstacle) == 0) ++m_cost.brickHits;
    if (&obstacle != m_floor) return;
    m_world.DestroyBody(std::exchange(ball.body, nullptr));
    --m_flying;
}

void BareVolley::Fly(Ball& ball, Vec2 direction) const {
    ball.direction = direction;
    ball.body->SetLinearVelocity({direction.x * m_speed, direction.y * m_speed});
}
