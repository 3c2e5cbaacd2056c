/*
 * Replays one volley on a Box2D world of its own and counts what that costs. The constructor
 * copies the scene's colliders as static bodies, and Run then repeats Step until nothing flies and
 * nothing is left to launch, or the step limit is reached. Contacts are just queued in m_hits
 * while the world steps, and become bounces afterwards. The user data of a body ties the two sides
 * together: a ball's holds the address of its Ball, an obstacle's holds its kind.
 */
#include "bench/BareVolley.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "stage/balls/Rebound.h"

namespace {

// As the game has them.
constexpr int kStepsBetweenBalls = 3;
// Hits are grouped by frame: steps 10 and 11 both belong to frame 5.
constexpr int kStepsPerFrame = 2;
constexpr int kSpeedUpStep = 600;
// Fixtures of one negative group never meet.
constexpr int16 kBallGroup = -1;

}  // namespace

// The volley is copied, so doubling the speed later leaves the caller's alone.
BareVolley::BareVolley(const Volley& volley) : m_volley(volley) {
    m_world.SetContactListener(this);
    m_world.SetAllowSleeping(false);
    m_world.SetAutoClearForces(false);
    for (const Collider* collider : volley.scene.GetAll<Collider>()) CopyObstacle(*collider);
}

// Copied to the last bit: bounces off corners would turn any difference into another volley.
void BareVolley::CopyObstacle(const Collider& collider) {
    const std::string_view layer = collider.GetNode().GetLayer().Name();
    for (const b2Fixture* fixture : PhysicsWorld::FixturesOf(collider)) {
        b2BodyDef definition;
        definition.position = fixture->GetBody()->GetPosition();
        definition.angle = fixture->GetBody()->GetAngle();
        // Any layer besides these two becomes a wall, which reflects balls and counts nothing.
        definition.userData.pointer = layer == "block" ? kBrick : layer == "end" ? kFloor : kWall;
        m_world.CreateBody(&definition)->CreateFixture(fixture->GetShape(), /*density=*/0);
    }
}

// The deque keeps its elements in place as it grows, so the address stored in the user data stays
// valid.
void BareVolley::Launch() {
    Ball& ball = m_balls.emplace_back();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2D(m_volley.launcher);
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&ball);
    ball.body = m_world.CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = m_volley.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0;
    fixture.restitution = 1;
    // Box2D takes the lower threshold of two fixtures, so even a slow, grazing contact is
    // reflected.
    fixture.restitutionThreshold = 0;
    fixture.filter.groupIndex = kBallGroup;
    ball.body->CreateFixture(&fixture);
    const b2MassData mass{.mass = 1, .center = {0, 0}};
    ball.body->SetMassData(&mass);

    Fly(ball, m_volley.direction);
    ++m_flying;
}

VolleyCost BareVolley::Run() {
    const double start = CpuSeconds();
    while ((m_flying > 0 || std::ssize(m_balls) < m_volley.balls) && m_cost.steps < kMostSteps) Step();
    m_cost.stepTime = CpuSeconds() - start;
    return m_cost;
}

void BareVolley::Step() {
    // Balls start at steps 0, 3, 6 and so on, the 300th at step 897.
    if (m_cost.steps % kStepsBetweenBalls == 0 && std::ssize(m_balls) < m_volley.balls) Launch();
    if (m_cost.steps == kSpeedUpStep) {
        m_volley.speed *= 2;
        for (Ball& ball : m_balls) {
            // This includes a ball launched in this very step. Later ones get the doubled speed
            // from Fly.
            if (ball.body) Fly(ball, ball.direction);
        }
    }

    m_world.Step(Time::kFixedStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    for (const auto& [ball, obstacle] : m_hits) {
        // An earlier hit in this queue may have landed the ball and destroyed its body.
        if (ball->body) Bounce(*ball, *obstacle);
    }
    m_hits.clear();

    ++m_cost.steps;
    m_cost.ballSteps += m_flying;
    m_cost.mostFlying = std::max(m_cost.mostFlying, m_flying);
}

// The world is locked during this call, so no body may be destroyed here.
void BareVolley::BeginContact(b2Contact* contact) {
    b2Body* ball = contact->GetFixtureA()->GetBody();
    b2Body* obstacle = contact->GetFixtureB()->GetBody();
    if (ball->GetType() == b2_staticBody) std::swap(ball, obstacle);
    m_hits.push_back({reinterpret_cast<Ball*>(ball->GetUserData().pointer), obstacle});
}

void BareVolley::Bounce(Ball& ball, b2Body& obstacle) {
    const int frame = m_cost.steps / kStepsPerFrame;
    // The direction before a frame's first hit stays the reference for all of its hits.
    if (std::exchange(ball.hitFrame, frame) != frame) {
        ball.hits = 0;
        ball.previous = ball.direction;
    }

    Vec2 direction = Rebound::GetBallDirection(ToVec2(ball.body->GetLinearVelocity()), ball.previous);
    const Vec2 place = ToVec2(obstacle.GetPosition());
    if (++ball.hits == 1) ball.firstHit = place;
    if (ball.hits == 2) direction = Rebound::OffSeam(ball.firstHit, place, ball.previous).value_or(direction);
    Fly(ball, direction);

    if (obstacle.GetUserData().pointer == kBrick) ++m_cost.brickHits;
    if (obstacle.GetUserData().pointer != kFloor) return;
    // The entry stays, without a body, because the size of m_balls counts launches.
    m_world.DestroyBody(std::exchange(ball.body, nullptr));
    --m_flying;
}

void BareVolley::Fly(Ball& ball, Vec2 direction) const {
    ball.direction = direction;
    ball.body->SetLinearVelocity(ToBox2D(Normalized(direction) * m_volley.speed));
}
