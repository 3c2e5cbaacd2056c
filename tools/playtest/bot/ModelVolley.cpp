/*
 * Plays a volley by jumping from contact to contact. The balls wait in a heap ordered by clock;
 * the earliest one has its contact applied to the board and to its own flight, then looks for its
 * next obstacle among frame, rescue room and tiles. Taking contacts in that order matters, because
 * all balls share the board and each break changes what the later ones meet. The clock measures
 * way flown, and is turned into seconds only at the end.
 */
#include "playtest/bot/ModelVolley.h"

#include <limits>
#include <utility>

#include "data/board/Board.h"
#include "data/board/Gates.h"
#include "stage/balls/Rebound.h"

namespace {

constexpr float kCell = ConstData::blockGap;
constexpr float kRadius = ModelTile::kBallRadius;
constexpr float kNever = std::numeric_limits<float>::infinity();

// The game scene's measures and timings.
constexpr float kLaunchHeight = 0.135f;
constexpr float kLauncherMargin = 0.175f;
constexpr float kSpeed = 14;
constexpr float kSecondsBetweenBalls = 3 / 120.f;
constexpr float kSpeedUpSeconds = 5;
constexpr float kSpeedUpFactor = 2;
constexpr float kFanHalfAngle = 45;
constexpr float kMuzzleDistance = 0.2f;

// A ball meets a side, rather than its corner, when the two normals are this alike.
constexpr float kHeadOn = 0.9f;

// The way flown after that time. The speed doubles after 5 seconds, so 6 seconds give 14 * (6 + 1)
// = 98.
float ClockAt(float seconds) {
    return kSpeed * (seconds + (kSpeedUpFactor - 1) * std::max(seconds - kSpeedUpSeconds, 0.f));
}

// The inverse of ClockAt: 98 / 14 = 7, and min(7, 5 + 2 / 2) = 6. Before the speed-up the first
// term is the smaller: for 3 it is min(3, 4).
float SecondsAt(float clock) {
    const float slowSeconds = clock / kSpeed;
    return std::min(slowSeconds, kSpeedUpSeconds + (slowSeconds - kSpeedUpSeconds) / kSpeedUpFactor);
}

// Relies on the saw events being the last of the enum and going clockwise from up: 90, 0, -90,
// -180 degrees. The normal may be some 25 degrees off that side.
bool MeetsSaw(const ModelTile& brick, Vec2 normal) {
    if (brick.event < BRICK_EVENT_TYPE::saw_up) return false;
    const int quarterTurns = static_cast<int>(brick.event) - static_cast<int>(BRICK_EVENT_TYPE::saw_up);
    return Dot(normal, DirectionAt(90.f - 90.f * quarterTurns)) > kHeadOn;
}

Vec2 Bounced(Vec2 direction, Vec2 normal) {
    return Rebound::GetBallDirection(Reflected(direction, normal), direction);
}

}  // namespace

float ModelVolley::Shoot(ModelBoard& board, float degrees) {
    return SecondsAt(ModelVolley(board).Run(DirectionAt(degrees)));
}

ModelVolley::ModelVolley(ModelBoard& board) : m_board(board) {
    // A cell measures kCell whatever the number of columns, so the frame is divided by the scale
    // instead.
    const Vec2 size = Vec2(Board::kStandardColumns, Board::kStandardRows) * kCell / Board::ScaleFor(board.Columns());
    m_field = {Vec2(kRadius), size - kRadius};

    const TableEventMapInfo& room = board.Room();
    // `s` is one less than the cells on a side: 2 makes a room of three by three.
    const Vec2 roomSize((room.s + 1) * kCell);
    m_roomCenter = Vec2(room.x, room.y) * kCell + roomSize / 2.f;
    if (room.Exists()) m_room = Outline::Box(roomSize, kRadius);
}

float ModelVolley::Run(Vec2 direction) {
    // Each starts at a contact with nothing, as it leaves the launcher.
    std::vector<Ball> balls;
    // Balls won during the flight are not added here; they wait for the next volley. The clocks
    // rise, by 0.35 at first, so the vector is already a heap with the earliest ball on top.
    for (int i = 0; i < m_board.m_balls; ++i) {
        balls.push_back({ClockAt(i * kSecondsBetweenBalls), {m_board.m_launcherX, kLaunchHeight}, direction});
    }

    const auto isLater = [](const Ball& a, const Ball& b) { return a.clock > b.clock; };
    float clock = 0;
    // A recall or the time limit drops the balls still in flight without landing them.
    while (!balls.empty() && !m_board.IsRecalled() && clock < ClockAt(kLongestSeconds)) {
        std::ranges::pop_heap(balls, isLater);
        clock = balls.back().clock;
        if (Meet(balls.back())) {
            Advance(balls.back());
            std::ranges::push_heap(balls, isLater);
        } else {
            balls.pop_back();
        }
    }
    return clock;
}

// Tiles only vanish during a volley, so a contact found now still comes, unless its own tile has gone by then.
void ModelVolley::Advance(Ball& ball) const {
    // Keeps the clock going for a ball that is wedged.
    constexpr float kLeastFlight = 0.01f;
    // Kept before CastAtFrame overwrites it. What the ball has just left is skipped, or it would
    // be met again at distance 0.
    const int left = ball.obstacle;
    Outline::Touch nearest = CastAtFrame(ball);
    const auto onRoom = left == kRoom ? std::nullopt : m_room.Cast(ball.position - m_roomCenter, ball.direction);
    if (onRoom && onRoom->distance < nearest.distance) {
        nearest = *onRoom;
        ball.obstacle = kRoom;
    }
    CastAtTiles(ball, left, nearest);

    ball.position += ball.direction * nearest.distance;
    ball.clock += std::max(nearest.distance, kLeastFlight);
    ball.normal = nearest.normal;
}

Outline::Touch ModelVolley::CastAtFrame(Ball& ball) const {
    Outline::Touch nearest{kNever, Vec2(0)};
    for (const int axis : {0, 1}) {
        const float speed = ball.direction[axis];
        if (speed == 0) continue;
        const float distance = ((speed > 0 ? m_field.max : m_field.min)[axis] - ball.position[axis]) / speed;
        if (distance >= nearest.distance) continue;
        // Rounding can put a ball slightly past the border; it then touches at once instead of
        // flying backwards.
        nearest = {std::max(distance, 0.f), Vec2(0)};
        nearest.normal[axis] = speed > 0 ? -1 : 1;
    }
    // Only a ball going down gets a normal that points up.
    ball.obstacle = nearest.normal.y > 0 ? kFloor : kWall;
    return nearest;
}

// Walks the cells under the ball's centre, and tries the tiles round each as they come within reach.
void ModelVolley::CastAtTiles(Ball& ball, int left, Outline::Touch& nearest) const {
    const auto tryCell = [&](IVec2 cell) {
        const int index = m_board.At(cell);
        if (index == ModelBoard::kNoTile || index == left) return;
        const ModelTile& tile = m_board.Tiles()[index];
        // Outlines lie around the centre of their tile.
        const auto touch = tile.outline.Cast(ball.position - tile.Center(), ball.direction);
        if (!touch || touch->distance >= nearest.distance || tile.IsFaded()) return;
        nearest = *touch;
        ball.obstacle = index;
    };
    // Tries three cells side by side across the axis of travel: a column for axis 0, a row for
    // axis 1.
    const auto tryLine = [&](IVec2 middle, int axis) {
        const IVec2 across(axis, 1 - axis);
        for (const int side : {0, -1, 1}) tryCell(middle + across * side);
    };

    IVec2 cell(ball.position / kCell);
    const IVec2 step(ball.direction.x > 0 ? 1 : -1, ball.direction.y > 0 ? 1 : -1);
    Vec2 toBorder(kNever);
    for (const int axis : {0, 1}) {
        // From cell 3 the next border is at 4 cells going right and at 3 going left. An axis
        // without movement keeps an infinite distance.
        const float border = (cell[axis] + (step[axis] > 0)) * kCell;
        if (ball.direction[axis] != 0) toBorder[axis] = (border - ball.position[axis]) / ball.direction[axis];
    }

    // The nine cells round the start, as three columns.
    for (const int side : {0, -1, 1}) tryLine(cell + IVec2(side, 0), 0);
    // Ends once the next border lies beyond the nearest touch; the frame has already set a limit.
    // Going right from cell (3, 5) enters (4, 5) and tries column 5, rows 4 to 6, as the ball
    // reaches beyond its centre's cell.
    while (std::min(toBorder.x, toBorder.y) < nearest.distance) {
        const int axis = toBorder.x < toBorder.y ? 0 : 1;
        toBorder[axis] += kCell / std::abs(ball.direction[axis]);
        cell[axis] += step[axis];
        IVec2 ahead = cell;
        ahead[axis] += step[axis];
        tryLine(ahead, axis);
    }
}

bool ModelVolley::Meet(Ball& ball) {
    if (ball.obstacle == kFloor) {
        Land(ball);
        return false;
    }
    if (ball.obstacle < 0) {
        // The normal is zero only for a ball that is just leaving the launcher.
        if (ball.normal != Vec2(0)) ball.direction = Bounced(ball.direction, ball.normal);
        return true;
    }

    const ModelTile& tile = m_board.Tiles()[ball.obstacle];
    // Another ball broke it after this contact was found. The ball keeps its direction and looks
    // for its next obstacle from here.
    if (tile.place == ModelTile::Place::Gone) return true;
    if (!tile.IsBuff()) return MeetBrick(ball);
    MeetBuff(ball);
    return true;
}

bool ModelVolley::MeetBrick(Ball& ball) {
    const ModelTile& brick = m_board.Tiles()[ball.obstacle];
    if (brick.shape == BRICK_SHAPE::tele) {
        // The way out depends on the rotation alone, not on the way in: 0 gives 135 degrees, 1
        // gives 225. The board is not told, so no damage is done.
        ball.direction = DirectionAt(135.f + 90.f * static_cast<int>(brick.rotation));
        return true;
    }
    // The saw takes the ball before the brick is touched, so the brick loses nothing.
    if (MeetsSaw(brick, ball.normal)) return false;
    ball.direction = Bounced(ball.direction, ball.normal);
    // Last, since it may add lasers and so move the tiles, which leaves `brick` dangling.
    m_board.Touch(ball.obstacle);
    return true;
}

void ModelVolley::MeetBuff(Ball& ball) {
    using enum BUFF_TYPE;
    m_board.Touch(ball.obstacle);
    const std::vector<ModelTile>& tiles = m_board.Tiles();
    // Looked up after Touch for the same reason. Buffs without a case below let the ball fly
    // straight on.
    const BUFF_TYPE buff = tiles[ball.obstacle].buff;

    if (buff == RANDOM_90) {
        ball.direction = DirectionAt(90 + m_board.m_random.Range(-kFanHalfAngle, kFanHalfAngle));
    } else if (buff == RANDOM_360) {
        ball.direction = DirectionAt(m_board.m_random.Range(0.f, 360.f));
        ball.position = tiles[ball.obstacle].Center() + ball.direction * kMuzzleDistance;
    } else if (IsGateEntry(buff)) {
        const int gate = 1 << static_cast<int>(buff);
        // An entry works once for each ball, so gates cannot pass it round in a circle.
        if (std::exchange(ball.gatesUsed, ball.gatesUsed | gate) & gate) return;
        const auto exit = std::ranges::find_if(tiles, [buff](const ModelTile& tile) {
            return tile.place == ModelTile::Place::OnBoard && tile.buff == ExitOf(buff);
        });
        // The direction is kept. With no exit on the board the ball flies on from the entry.
        if (exit != tiles.end()) ball.position = exit->Center();
    }
}

void ModelVolley::Land(const Ball& ball) {
    // The first ball down decides where the next volley starts.
    if (std::exchange(m_hasLanded, true)) return;
    const float margin = kLauncherMargin / Board::ScaleFor(m_board.Columns());
    m_board.m_launcherX = std::clamp(ball.position.x, margin, m_board.Columns() * kCell - margin);
}
