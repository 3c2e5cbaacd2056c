/*
 * Puts a level map into the shared Ingame data, builds a board from it on its own, and checks that
 * the board hangs together. A test chains entries onto a TestMap and hands it to Play, which
 * clears the data, prepares the map and lets the board drop in; Hit and EndRound then act out a
 * volley. EndRound finishes with BoardAgrees, which walks the grid, then the views, then the
 * mission list. The grid and the queues are global, so only one board can live at a time.
 */
#include "stage/board/BoardFixture.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/scene/Template.h"
#include "stage/bricks/GameBrickItem.h"
#include "stage/buffs/GameBuffItem.h"
#include "stage/effects/GameEffectManager.h"

namespace Ingame = Data::Ingame;

TestMap::TestMap(int columns, int rows) {
    w = columns;
    h = rows;
}

TestMap& TestMap::Brick(int x, int y, int hp, BRICK_EVENT_TYPE event) {
    br.push_back({.x = x, .y = y, .hp = hp, .w = 1, .h = 1, .e = event});
    return *this;
}

TestMap& TestMap::Shape(int x, int y, int hp, BRICK_SHAPE shape, IVec2 cells) {
    br.push_back({.x = x, .y = y, .hp = hp, .w = cells.x, .h = cells.y, .t = shape, .e = BRICK_EVENT_TYPE::NONE});
    return *this;
}

TestMap& TestMap::Buff(int x, int y, BUFF_TYPE type) {
    bu.push_back({x, y, type});
    return *this;
}

// An entry counts only by its own x and y, not by the further cells of a larger shape, so this
// suits maps of one-cell entries. Call it last, as a later entry would share its cell with a
// filled brick.
TestMap& TestMap::Fill(int hp) {
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < Board::RowsFor(w); ++y) {
            const auto isHere = [&](const auto& entry) { return entry.x == x && entry.y == y; };
            if (std::ranges::none_of(br, isHere) && std::ranges::none_of(bu, isHere)) Brick(x, y, hp);
        }
    }
    return *this;
}

// The board's height comes from the width, not from h, so entries may stand above the top row and
// wait in the queues.
void TestMap::Prepare() const {
    Ingame::mapX = w;
    Ingame::mapY = Board::RowsFor(w);
    Ingame::eventMapInfo = em;
    Controller::Ingame::SetBlockData(*this);
}

namespace {

template <class View>
bool Shows(const Ref<View>& view, const GameTileData& tile) {
    // The view must point back at this very tile and stand within a thousandth of its cell's
    // place, so a tile that is still sliding fails.
    return view && view->IsActive() && view->GetData() == &tile &&
           Length(Vec2(view->GetNode().LocalPosition()) - Board::PositionOf(tile.posiX, tile.posiY)) < 1e-3f;
}

// What is wrong with the tile in that cell, or nothing.
const char* FaultOf(const GameTileData& tile, PositionData cell) {
    if (cell != PositionData{tile.posiX, tile.posiY}) return "believes it is elsewhere";
    if (const auto* extra = tile.As<GameBigExtraData>()) {
        const BaseBrickData& origin = *extra->originBrickData;
        // An extra cell must have moved exactly as far as its brick. When a 2 by 2 brick from (5,
        // 5) is now in (5, 4), its cell from (6, 6) has to be in (6, 5): 6 - 5 = 6 - 5 and 5 - 4 =
        // 6 - 5.
        const bool isAttached =
            extra->posiX - origin.posiX == extra->x - origin.x && extra->posiY - origin.posiY == extra->y - origin.y;
        return BoardTiles::IsOnBoard(origin) && isAttached ? nullptr : "has come off its brick";
    }
    if (const auto* buff = tile.As<GameBuffData>()) return Shows(buff->buffItem, tile) ? nullptr : "is not shown there";

    const auto& brick = *tile.As<BaseBrickData>();
    for (const auto [x, y] : BoardCells::Of(brick)) {
        if (BoardTiles::BrickAt(x, y).get() != &brick) return "is split or overlapped";
    }
    return Shows(brick.brickItem, tile) ? nullptr : "is not shown there";
}

// A multiset keeps repeats, so a brick that the mission list holds twice makes the comparison in
// BoardAgrees fail.
std::multiset<const BaseBrickData*> BricksLeftToBreak() {
    std::multiset<const BaseBrickData*> bricks;
    const auto add = [&](const std::shared_ptr<GameTileData>& tile) {
        const auto* brick = tile ? tile->As<BaseBrickData>() : nullptr;
        if (brick && brick->type != BRICK_SHAPE::unbreakable) bricks.insert(brick);
    };
    std::ranges::for_each(BoardTiles::All(), add);
    for (const GameLineTileData& queue : Ingame::m_arrayLineTiles) {
        std::for_each(queue.arrayTiles.begin() + queue.current, queue.arrayTiles.end(), add);
    }
    return bricks;
}

// The views of tiles that have left the board. A buff's may stay while it fades.
int CountStrayViews(const Node& root) {
    int strays = 0;
    for (const Node* node : root.Children()) {
        if (!node->IsActive()) continue;
        if (const auto* view = node->Get<GameBrickItem>()) {
            // The first test catches a view that its own data no longer points to, the second one
            // whose brick has left the grid. The result adds 0 or 1.
            strays += view->GetData()->brickItem != view || !BoardTiles::IsOnBoard(*view->GetData());
        } else if (const auto* buffView = node->Get<GameBuffItem>()) {
            strays += buffView->GetData()->buffItem != buffView && !buffView->IsFading();
        } else {
            strays += CountStrayViews(*node);
        }
    }
    return strays;
}

}  // namespace

testing::AssertionResult BoardAgrees(const Node& stage) {
    for (const PositionData cell : BoardCells::ByRows()) {
        const auto& tile = Ingame::m_arrayTiles(cell.x, cell.y);
        if (const char* fault = tile ? FaultOf(*tile, cell) : nullptr) {
            return testing::AssertionFailure() << "the tile in (" << cell.x << ", " << cell.y << ") " << fault;
        }
    }
    if (const int strays = CountStrayViews(stage)) return testing::AssertionFailure() << strays << " views are stray";

    std::multiset<const BaseBrickData*> mission;
    for (const auto& brick : Ingame::m_listMissionBrick) mission.insert(brick.get());
    if (mission != BricksLeftToBreak()) return testing::AssertionFailure() << "the mission list is not the bricks left";
    return testing::AssertionSuccess();
}

// Two boards give the same text only if BoardTiles::All() lists their tiles in the same order.
// Queued tiles are left out.
std::string DescribeBoard() {
    std::string text = fmt::format("{} balls won\n", Ingame::addBallWithBuff);
    for (const auto& tile : BoardTiles::All()) {
        text += fmt::format("({}, {}) from ({}, {})", tile->posiX, tile->posiY, tile->x, tile->y);
        if (const auto* buff = tile->As<GameBuffData>()) {
            text += fmt::format(" buff {} touched {}", static_cast<int>(buff->type), buff->isCollision);
        } else if (const auto* brick = tile->As<BaseBrickData>()) {
            const auto* normal = brick->As<GameNormalBrickData>();
            text += fmt::format(" hp {} colour {} locked {}", brick->hp,
                                static_cast<int>(BaseBrickData::GetBrickShapeColor(*brick)), normal && normal->isLock);
        }
        text += '\n';
    }
    return text;
}

void BoardTest::Play(const TestMap& map) {
    Destroy(m_stage);
    Ingame::Reset();
    map.Prepare();
    DropIn();
}

void BoardTest::DropIn() {
    WriteResource("BoardAlone.json", R"({ "use": "GameBrickManager", "children": [
        { "use": "GameEffectManager", "as": "m_effectManager" } ] })");
    m_broken = m_forced = 0;
    m_touched.clear();

    m_board = Instantiate<GameBrickManager>("BoardAlone");
    // An ASSERT would only leave this method and let the test go on with a null board; the
    // exception ends the test.
    if (!m_board) throw std::runtime_error("The board cannot be built");
    m_stage = &m_board->GetNode();
    m_effects = m_stage->GetAll<GameEffectManager>().front();
    m_effects->Init();
    m_board->Init(
        [this](BaseBrickData&, bool isForce) {
            ++m_broken;
            m_forced += isForce;
        },
        [this](GameBuffData& buff) {
            buff.isCollision = true;
            m_touched.push_back(buff.type);
        });
    const RoutineHandle dropIn = m_board->Start(m_board->SetFirstBrick());
    ASSERT_TRUE(RunUntil([&] { return !dropIn; }));
    // Makes the landed board the state that RestoreStage returns to, so a test can undo without a
    // shot of its own.
    m_board->ShotBall();
}

bool BoardTest::EndRound() {
    // Leaving the old state first matters when rounds follow each other: a CHECK left by the last
    // one would end the wait below at once. The result is also false when the board no longer
    // agrees.
    Controller::Ingame::ChangeState(GAME_STATE::NEXT_ROUND);
    m_board->SetNextRound();
    return RunUntil([] { return Ingame::m_state == GAME_STATE::CHECK; }) && BoardAgrees(*m_stage);
}

void BoardTest::Hit(int x, int y, int times) {
    // Holding the pointer keeps the brick alive for the remaining hits even if an earlier one
    // breaks it. Any cell of a big brick will do.
    const std::shared_ptr<BaseBrickData> brick = BoardTiles::BrickAt(x, y);
    ASSERT_TRUE(brick) << "no brick in (" << x << ", " << y << ")";
    for (int i = 0; i < times; ++i) m_board->OnCollisionBrick(*brick);
}

int BoardTest::Hp(int x, int y) {
    const std::shared_ptr<BaseBrickData> brick = BoardTiles::BrickAt(x, y);
    return brick ? brick->hp : 0;
}

std::shared_ptr<GameBuffData> BoardTest::BuffAt(int x, int y) {
    return Ingame::m_arrayTiles.Get<GameBuffData>(x, y);
}
