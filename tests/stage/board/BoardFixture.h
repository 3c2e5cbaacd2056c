#pragma once

#include <string>

#include "data/board/BrickKinds.h"
#include "engine/scene/Node.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "support/GameDataTest.h"

class GameEffectManager;

/// A level map that a test puts together.
struct TestMap : TableMap {
    explicit TestMap(int columns = 9, int rows = 30);

    TestMap& Brick(int x, int y, int hp, BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE);
    TestMap& Shape(int x, int y, int hp, BRICK_SHAPE shape, IVec2 cells = IVec2(1));
    TestMap& Buff(int x, int y, BUFF_TYPE type);
    /// Puts plain bricks in all the cells of the starting board that no entry names.
    TestMap& Fill(int hp);

    /// Makes it the board of the level in play.
    void Prepare() const;
};

/// Whether the grid, the views below `stage`, the column queues and the mission list tell the same story.
testing::AssertionResult BoardAgrees(const Node& stage);
/// All that an undo must give back, a line for each tile.
std::string DescribeBoard();

/// The board and its effects alone. The test stands in for the balls and the stage.
class BoardTest : public GameDataTest {
protected:
    /// Starts afresh on that map, and lets it drop in.
    void Play(const TestMap& map);
    /// The second half of that: builds the board that has been prepared.
    void DropIn();
    /// Gives false when CHECK does not come.
    bool EndRound();
    void Hit(int x, int y, int times = 1);

    /// The hit points of the brick that covers the cell; 0 without one.
    static int Hp(int x, int y);
    static std::shared_ptr<GameBuffData> BuffAt(int x, int y);
    static size_t BrickCount() { return BoardTiles::All<BaseBrickData>().size(); }

    Node* m_stage = nullptr;
    GameBrickManager* m_board = nullptr;
    GameEffectManager* m_effects = nullptr;
    int m_broken = 0;
    int m_forced = 0;
    std::vector<BUFF_TYPE> m_touched;
};
