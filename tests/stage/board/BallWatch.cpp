/*
 * A routine on the ball manager looks at each flying ball once per physics step and compares its
 * path with the grid's data. Follow keeps a track for each ball, tests points along its last
 * stretch against bricks and buffs, and remembers which triggers have fired. Report stores the
 * first fault as text for a test to read. The tracks must be cleared before a new volley, or a
 * ball's old position would count as the start of its next step.
 */
#include "stage/board/BallWatch.h"

#include <fmt/core.h>

#include "data/board/BrickKinds.h"
#include "data/board/Gates.h"
#include "data/views/BrickData.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "stage/balls/GameBallItem.h"
#include "stage/balls/GameBallManager.h"
#include "stage/board/BoardTiles.h"
#include "stage/buffs/GameBuffItem.h"

namespace {

constexpr Vec2 kLowerLeft{-3.575f, -4.6f};
constexpr Vec2 kUpperRight{3.575f, 4.5f};
constexpr float kBrickRadius = 0.32f;
constexpr int kSamplesPerStep = 4;

// A point on the board, as a cell and the way from that cell's middle.
struct Spot {
    explicit Spot(Vec2 worldPoint) {
        // Dividing by the scaled cell size and multiplying by the plain gap gives the offset in
        // unscaled units, so the same brick sizes fit a board of any width. A point 2.75 cells
        // along lies in cell 2, a quarter of a gap past its middle.
        const Vec2 cells = (worldPoint - kLowerLeft) / (Board::ScaleFor(Data::Ingame::mapX) * ConstData::blockGap);
        cell = IVec2(std::floor(cells.x), std::floor(cells.y));
        offset = (cells - Vec2(cell) - 0.5f) * ConstData::blockGap;
    }

    IVec2 cell;
    Vec2 offset;
};

bool IsInSquare(Vec2 offset, float radius) {
    return std::abs(offset.x) < radius && std::abs(offset.y) < radius;
}

bool IsInPolygon(Vec2 offset, const std::vector<Vec2>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vec2 toPoint = offset - corners[i];
        // The cross product is negative when the point lies to the right of an edge. The test
        // therefore needs a convex outline with its corners counter-clockwise, and a point on an
        // edge counts as inside.
        if (edge.x * toPoint.y < edge.y * toPoint.x) return false;
    }
    return true;
}

bool IsSolidAt(const BaseBrickData& brick, Vec2 offset) {
    using enum BRICK_SHAPE;
    switch (brick.type) {
        case triangle:
        case regular_triangle:
        case diamond: {
            const BRICK_ROTATION_TYPE rotation = brick.As<GameNormalBrickData>()->rotation;
            return IsInPolygon(offset, Data::Brick::GetBrickShapeData(brick.type, rotation)->arrayPoints);
        }
        case circle: return Length(offset) < kBrickRadius;
        case transparency:
            return !brick.As<GameTransparentBrickData>()->isTransparent && IsInSquare(offset, kBrickRadius);
        case tele: return false;  // A rail, along which balls are meant to run.
        default: return IsInSquare(offset, kBrickRadius);
    }
}

}  // namespace

BallWatch::BallWatch(GameBallManager& balls) {
    m_watch = balls.Start(Watch(&balls));
}

Routine BallWatch::Watch(GameBallManager* balls) {
    for (;;) {
        for (GameBallItem* ball : balls->FlyingBalls()) Follow(*ball);
        co_await FixedStep();
    }
}

void BallWatch::Follow(GameBallItem& ball) {
    // The handler below keeps a reference to this entry. That works because std::map never moves
    // its elements; a vector or a flat map would leave the reference dangling.
    Track& track = m_tracks[ball.CreationOrder()];
    const bool wasFlying = track.body != nullptr;
    if (!wasFlying) {
        track.body = ball.GetNode().Get<Rigidbody>();
        track.onTrigger = track.body->m_eventTriggerEnter.Subscribe(
            [&track](const Contact& contact) { track.buffs.insert(&contact.otherNode); });
    }
    const Vec2 to = ball.GetNode().WorldPosition();
    const Vec2 from = std::exchange(track.position, to);

    if (!ball.IsActive() || !track.body->IsSimulated()) Report("flies unseen", to);
    if (!Rect{kLowerLeft, kUpperRight}.Contains(to)) Report("has left the board", to);
    CheckBricks(to);
    // A new track has no earlier position, so `from` is still the zero default and must not be
    // used as a path.
    if (!wasFlying) return;

    // After a bounce or a jump the way between the two points is unknown; the next step starts from its end.
    const bool isStraight = Length(to - from - track.body->Velocity() * Time::kFixedStep) < 1e-4f;
    // Buffs are checked at the start of the stretch, not at its end. The end becomes the next
    // step's start, which leaves a step for its trigger event to arrive.
    CheckBuffs(from, track);
    // Samples 1 to 3 lie at a quarter, a half and three quarters of the way; the end has been
    // checked for bricks above.
    for (int sample = 1; isStraight && sample < kSamplesPerStep; ++sample) {
        const Vec2 point = from + (to - from) * (static_cast<float>(sample) / kSamplesPerStep);
        CheckBricks(point);
        CheckBuffs(point, track);
    }

    const float cell = Board::ScaleFor(Data::Ingame::mapX) * ConstData::blockGap;
    // A buff is forgotten once the ball is more than a cell away, so a later visit has to fire the
    // trigger again.
    std::erase_if(track.buffs, [&](const Node* buff) { return Length(Vec2(buff->WorldPosition()) - to) > cell; });
}

void BallWatch::CheckBricks(Vec2 worldPoint) {
    const Spot spot(worldPoint);
    const auto brick = BoardTiles::BrickAt(spot.cell.x, spot.cell.y);
    if (brick && IsSolidAt(*brick, spot.offset)) Report("is inside a brick", worldPoint);
}

void BallWatch::CheckBuffs(Vec2 worldPoint, const Track& track) {
    const Spot spot(worldPoint);
    const auto buff = Data::Ingame::m_arrayTiles.Get<GameBuffData>(spot.cell.x, spot.cell.y);
    if (!buff || !buff->buffItem) return;
    const Node& view = buff->buffItem->GetNode();
    if (!IsInSquare(spot.offset, view.Get<BoxCollider>()->Size().x / 2)) return;

    // Counts sampled points, not visits: one slow pass through a buff adds several.
    ++m_buffCrossings;
    // Two things must hold: this ball has entered the trigger, and the buff is marked as hit.
    // Gates are let off the second.
    if (!track.buffs.contains(&view) || !(buff->isCollision || IsGate(buff->type)))
        Report("has skipped a buff", worldPoint);
}

void BallWatch::Report(const char* what, Vec2 worldPoint) {
    // Later faults are often results of the first, so only that one is kept.
    if (!m_fault.empty()) return;
    const Spot spot(worldPoint);
    m_fault = fmt::format("a ball {} in cell ({}, {}), at ({:.3f}, {:.3f}) from its middle", what, spot.cell.x,
                          spot.cell.y, spot.offset.x, spot.offset.y);
}
