/*
 * Turns a level record, brick or buff, into the flat value that the model plays with. The outline
 * is already grown by the ball's radius, so a volley can treat a ball as a point.
 */
#include "playtest/bot/ModelTile.h"

#include "data/board/BrickKinds.h"
#include "data/board/GameBuffData.h"
#include "data/views/BrickData.h"
#include "stage/board/BoardTargets.h"
#include "stage/bricks/BrickGeometry.h"

namespace {

// The colliders of the templates.
constexpr Vec2 kBuffSize{0.42f};
constexpr Vec2 kDeflectorSize{0.72f, 0.12f};

Outline OutlineOf(const ModelTile& brick) {
    using enum BRICK_SHAPE;
    constexpr float kBall = ModelTile::kBallRadius;
    switch (brick.shape) {
        // One corner with a wide radius makes a circle: half the brick plus the ball.
        case circle: return {std::array{Vec2(0)}, ConstData::brickAreaSize / 2 + kBall};
        case triangle:
        case regular_triangle:
        case diamond: return {Data::Brick::GetBrickShapeData(brick.shape, brick.rotation)->arrayPoints, kBall};
        case tele: return Outline::Box(kDeflectorSize, kBall, static_cast<int>(brick.rotation) % 2 ? 45 : -45);
        default: return Outline::Box(BrickGeometry::ColliderExtent(brick.size), kBall);
    }
}

}  // namespace

ModelTile::ModelTile(const GameTileData& record) : cell(record.x, record.y) {
    // A record that is no brick must be a buff; it keeps the defaults of the brick fields.
    const auto* brick = record.As<BaseBrickData>();
    if (!brick) {
        buff = record.As<GameBuffData>()->type;
        outline = Outline::Box(kBuffSize, kBallRadius);
        return;
    }

    const auto* normal = brick->As<GameNormalBrickData>();
    if (normal) rotation = normal->rotation;
    if (const auto* deflector = brick->As<GameTeleportBrickData>()) rotation = deflector->rotation;
    // Other kinds of brick keep NONE, whatever event their record holds. This must precede
    // `sinks`, which reads the event.
    if (normal || brick->As<GameEventActivateData>()) event = brick->eventType;
    size = brick->Cells();
    hp = brick->hp;
    shape = brick->type;
    isShielded = BoardTargets::IsShielded(*brick);
    sinks = brick->moveDown && event != BRICK_EVENT_TYPE::fix;
    // Last, since it reads the shape, size and rotation set above.
    outline = OutlineOf(*this);
}

int ModelTile::Group() const {
    using enum BRICK_EVENT_TYPE;
    const bool isEventBrick = shape >= BRICK_SHAPE::event_1 && shape <= BRICK_SHAPE::event_3;
    // Shape and event must both fit. Events event_a to event_c give groups 1 to 3.
    if (!isEventBrick || event < event_a || event > event_c) return 0;
    return static_cast<int>(event) - static_cast<int>(event_a) + 1;
}
