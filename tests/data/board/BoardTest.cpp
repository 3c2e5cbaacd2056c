/*
 * Checks how a level's map turns into the board. A test writes a small map as JSON, chooses the
 * level and runs InitData, then reads the outcome from the state in Data::Ingame: the queue of
 * waiting tiles in each column, the bricks that count for the mission, the grid and the star
 * scores. That state is shared and outlives a single preparation, so pointers into it should be
 * read before the next map is prepared, and a load that fails must leave the earlier board as it
 * was.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/board/BrickKinds.h"
#include "engine/core/Resources.h"
#include "support/GameDataTest.h"

using testing::ElementsAre;
namespace Play = Data::Ingame;

namespace {

class BoardTest : public GameDataTest {
protected:
    // Errors about the map are logged with this path, which is how the tests recognise them.
    static constexpr const char* kPath = "Table/brickMap/Output/level_0001";

    /// Prepares level 1 on a map of 11 by 25 cells.
    void Prepare(const std::string& bricks, const std::string& buffs = "") {
        // The doubled braces are literal ones to fmt. Bricks and buffs are lists of JSON objects
        // without the brackets around them.
        WriteLevelMap(1, fmt::format(R"({{"w":11,"h":25,"br":[{}],"bu":[{}]}})", bricks, buffs));
        Controller::Ingame::SetLevel(1);
        // InitData reads the level that was chosen, so the map and the level have to be in place
        // before it.
        ASSERT_TRUE(Controller::Ingame::InitData());
    }

    /// Prepares a map with one brick, at (2, 3), and gives that brick if it is of that kind.
    template <class Kind>
    Kind* Make(const std::string& members) {
        // The members follow a comma, so they can't be empty.
        Prepare(R"({"x":2,"y":3,)" + members + '}');
        return Queued(2, 3) ? Queued(2, 3)->As<Kind>() : nullptr;
    }

    static GameTileData* Queued(int x, int y) { return Play::m_arrayLineTiles.at(x).arrayTiles.at(y).get(); }

    static int CountQueued() {
        int count = 0;
        for (const GameLineTileData& line : Play::m_arrayLineTiles) {
            // Counts cells, not bricks: one of 3 by 2 adds six.
            for (const auto& tile : line.arrayTiles) count += tile != nullptr;
        }
        return count;
    }
};

}  // namespace

TEST_F(BoardTest, TheWidthSetsTheRows) {
    // The map's own height stays at 5 throughout while the rows go from 7 to 18, so only the width
    // can have set them.
    for (const auto& [columns, rows] : {std::pair{7, 7}, {8, 9}, {9, 10}, {10, 11}, {11, 13}, {15, 18}}) {
        WriteLevelMap(1, fmt::format(R"({{"w":{},"h":5}})", columns));
        Controller::Ingame::SetLevel(1);
        ASSERT_TRUE(Controller::Ingame::InitData());
        EXPECT_EQ(Play::mapY, rows);
        EXPECT_EQ(Play::m_arrayTiles.Columns(), columns);
        EXPECT_EQ(Play::m_arrayTiles.Rows(), rows);
        EXPECT_FALSE(Play::eventMapInfo.Exists());
    }
}

TEST_F(BoardTest, TilesWaitInTheirQueuesAndWallsAreNoMission) {
    Prepare(R"({"x":10,"y":20,"t":12}, {"x":1,"y":2,"t":"unbreakable"}, {"x":0,"y":2,"t":7}, {"x":3,"y":2,"t":5})",
            R"({"x":4,"y":5,"buff":"LASER_X"})");

    // Four bricks go in and the unbreakable one doesn't count, which leaves three, in the order of
    // the map. The buff is no mission either.
    ASSERT_EQ(Play::m_listMissionBrick.size(), 3u);
    EXPECT_EQ(Play::m_listMissionBrick[0].get(), Queued(10, 20));
    EXPECT_EQ(Play::m_listMissionBrick[1].get(), Queued(0, 2));
    EXPECT_TRUE(Queued(1, 2)->As<GameUnbreakBrickData>());
    EXPECT_TRUE(Queued(3, 2)->As<GameOpenCloseBrickData>());
    EXPECT_EQ(Queued(4, 5)->As<GameBuffData>()->type, BUFF_TYPE::LASER_X);
    EXPECT_EQ(Play::m_arrayTiles.Get(0, 2), nullptr) << "the stage fills the grid";
}

TEST_F(BoardTest, EachKindTakesItsOwnValuesFromTheMap) {
    const auto* normal = Make<GameNormalBrickData>(R"("t":1,"w":1,"h":1,"hp":25,"c":4,"r":3,"e":"locks")");
    ASSERT_TRUE(normal);
    EXPECT_TRUE(normal->isLock && normal->moveDown);
    EXPECT_EQ(normal->prevHp, 25);
    EXPECT_EQ(normal->rotation, BRICK_ROTATION_TYPE::ROTATION_270);
    EXPECT_EQ(BaseBrickData::GetBrickShapeColor(*normal), BRICK_COLOR_TYPE::orange);
    // The health of 25 in steps of a tenth from nine tenths down to none, with halves rounded to
    // the even number: 22.5 becomes 22, but 17.5 becomes 18.
    EXPECT_THAT(normal->hpRateValue, ElementsAre(22, 20, 18, 15, 12, 10, 8, 5, 2, 0));

    const auto* teleport = Make<GameTeleportBrickData>(R"("t":12,"hp":9,"c":4)");
    ASSERT_TRUE(teleport);
    // The map asks for 9 health and colour 4, but this kind keeps neither.
    EXPECT_EQ(teleport->hp, 0);
    EXPECT_FALSE(teleport->moveDown);
    EXPECT_EQ(BaseBrickData::GetBrickShapeColor(*teleport), BRICK_COLOR_TYPE::blue);

    const auto* ghost = Make<GameTransparentBrickData>(R"("t":7,"w":2,"h":2)");
    ASSERT_TRUE(ghost);
    // The map says 2 by 2, yet this kind fills a single cell, whereas the bomb below fills all
    // nine of its own.
    EXPECT_EQ(CountQueued(), 1);
    EXPECT_EQ(BaseBrickData::GetBrickShapeColor(*ghost), BRICK_COLOR_TYPE::red);

    const auto* bomb = Make<GameBombBrickData>(R"("t":8,"w":3,"h":3)");
    ASSERT_TRUE(bomb);
    EXPECT_FLOAT_EQ(bomb->centerX, 0.325f);
    EXPECT_EQ(CountQueued(), 9);

    const auto* trigger = Make<GameEventActivateData>(R"("t":10,"w":1,"h":1,"e":14)");
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->eventType, BRICK_EVENT_TYPE::event_b);
    EXPECT_EQ(CountQueued(), 1);
}

TEST_F(BoardTest, TheOtherCellsOfABigBrickPointToIt) {
    const auto* big = Make<GameBigBrickData>(R"("w":3,"h":2)");
    ASSERT_TRUE(big);
    // The centre moves by 0.325 for each further cell: two more across give 0.65, one more down
    // gives 0.325.
    EXPECT_FLOAT_EQ(big->centerX, 0.65f);
    EXPECT_FLOAT_EQ(big->centerY, 0.325f);
    EXPECT_EQ(CountQueued(), 6);

    // The brick covers columns 2 to 4 and rows 3 to 4, so this is the cell farthest from its
    // origin. It knows its own place as well as the brick it belongs to.
    const auto* corner = Queued(4, 4)->As<GameBigExtraData>();
    EXPECT_EQ(corner->originBrickData.get(), big);
    EXPECT_EQ(IVec2(corner->posiX, corner->posiY), IVec2(4, 4));
}

TEST_F(BoardTest, ALaterEntryReplacesTheWholeBrickThatItLandsOn) {
    // The second brick lands on a covered cell of the first, which takes all six of its cells
    // away. The buff then replaces the third brick. One brick and one buff remain, and only the
    // brick is a mission.
    Prepare(R"({"x":2,"y":3,"w":3,"h":2},{"x":4,"y":4},{"x":7,"y":7})", R"({"x":7,"y":7})");
    EXPECT_EQ(CountQueued(), 2);
    ASSERT_EQ(Play::m_listMissionBrick.size(), 1u);
    EXPECT_EQ(Play::m_listMissionBrick[0].get(), Queued(4, 4));
}

TEST_F(BoardTest, StarThresholdsGrowWithTheBricksAndRoundHalvesToEven) {
    // For n bricks the third star needs 1 + 2 + ... + n, and the second half of that: 5 bricks
    // give 15 and 7.5, which rounds to 8, while 6 give 21 and 10.5, which rounds to 10.
    for (const auto& [count, two, three] : {std::tuple{0, 0, 0}, {1, 0, 1}, {5, 8, 15}, {6, 10, 21}, {20, 105, 210}}) {
        // This entry is on every map and adds nothing to the scores, as the count of 0 shows.
        std::string bricks = R"({"t":6})";
        for (int i = 0; i < count; ++i) bricks += fmt::format(R"(,{{"x":1,"y":{}}})", i);
        Prepare(bricks);
        EXPECT_EQ(Play::secondStarScore, two) << count;
        EXPECT_EQ(Play::maxStarScore, three) << count;
    }
}

TEST_F(BoardTest, WhatCannotBePlacedOrShownIsLoggedAndLeftOut) {
    // Brick entries begin with a comma because they follow the good brick. The sizes of 2147483647
    // would overflow an int if they were simply added to the position.
    const std::pair<std::string, std::string> cases[] = {
        {R"(,{"t":13})", ""},
        {R"(,{"t":1,"w":2,"h":2})", ""},
        {R"(,{"t":8})", ""},
        {R"(,{"x":11})", ""},
        {R"(,{"y":-1})", ""},
        {R"(,{"x":10,"w":2,"h":1})", ""},
        {R"(,{"y":24,"w":1,"h":2})", ""},
        {R"(,{"x":1,"w":2147483647,"h":2147483647})", ""},
        {R"(,{"hp":-1})", ""},
        {R"(,{"c":9})", ""},
        {R"(,{"r":4})", ""},
        {R"(,{"e":20})", ""},
        {"", R"({"y":25})"},
        {"", R"({"buff":-1})"},
    };
    for (const auto& [brick, buff] : cases) {
        SCOPED_TRACE(brick + buff);
        Prepare(R"({"x":5,"y":5})" + brick, buff);
        EXPECT_TRUE(LoggedError(kPath));
        // Only the good brick at (5, 5) is left, so one bad entry costs neither the map nor its
        // neighbours.
        EXPECT_EQ(CountQueued(), 1);
        EXPECT_EQ(Play::m_listMissionBrick.size(), 1u);
    }
}

TEST_F(BoardTest, OnlyTheKindsThatTurnRefuseAStrayRotation) {
    EXPECT_TRUE(Make<GameBombBrickData>(R"("t":8,"w":3,"h":3,"r":4)"));
    EXPECT_TRUE(Make<GameTransparentBrickData>(R"("t":7,"w":1,"h":1,"r":-2)"));
    // Has to come before the teleport is made, since that one does log an error.
    EXPECT_FALSE(LoggedError(kPath));
    EXPECT_FALSE(Make<GameTeleportBrickData>(R"("t":12,"r":7)"));
    EXPECT_TRUE(LoggedError(kPath));
}

TEST_F(BoardTest, ABrokenMapIsLoggedAndLeavesTheLastBoardAlone) {
    // A good board of width 11 with one tile, against which each failed load is compared.
    Prepare(R"({"x":5,"y":5})");
    // Covers empty and cut-off text, a root that isn't an object, sizes that are missing,
    // negative, too small or far too large, and a value of the wrong type.
    for (const char* map : {"", R"({"w":11,"h":13,"br":[)", "[]", "{}", R"({"w":11,"h":-1})", R"({"w":1,"h":5})",
                            R"({"w":2000000000,"h":2000000000})", R"({"w":11,"h":13,"br":[{"hp":"many"}]})"}) {
        SCOPED_TRACE(map);
        WriteLevelMap(1, map);
        EXPECT_FALSE(Controller::Ingame::InitData());
        EXPECT_TRUE(LoggedError(kPath));
        EXPECT_EQ(Play::mapX, 11);
        EXPECT_EQ(CountQueued(), 1);
    }
}

TEST_F(BoardTest, ALevelWithoutAMapDoesNotStart) {
    // The level must have a row in the table, so that the missing map is the only thing wrong.
    UseTable("level", R"([{"level":12345}])");
    Controller::Ingame::SetLevel(12345);
    EXPECT_FALSE(Controller::Ingame::InitData());
    EXPECT_TRUE(LoggedError("No Resources = Table/brickMap/Output/level_12345"));
}

TEST_F(BoardTest, EveryShippedMapLoadsWholeWithoutOverlaps) {
    const std::vector<std::string> paths = Resources::List("Table/brickMap/Output", ".json");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The number is what follows the last underscore, so level_0042 gives 42. Leading zeros do
        // no harm, and reading stops at the first character that is no digit.
        Controller::Ingame::SetLevel(std::stoi(path.substr(path.rfind('_') + 1)));
        ASSERT_TRUE(Controller::Ingame::InitData());

        const TableMap map = Table::Map::GetTableMap(Play::level).value();
        // Each buff takes one cell and each brick as many as it covers. If two entries overlapped,
        // the later would replace the earlier and fewer cells would be filled than this sum.
        int cells = static_cast<int>(map.bu.size());
        for (const TableGameBrick& entry : map.br) {
            const auto* brick = Queued(entry.x, entry.y)->As<BaseBrickData>();
            ASSERT_TRUE(brick);
            cells += brick->Cells().x * brick->Cells().y;
        }
        EXPECT_EQ(CountQueued(), cells);
    }
}
