/*
 * Checks how drawings in text become maps, and what the review says about maps. A drawing goes
 * into a copy of the real stock, is read back as a sketch, and becomes a map through ToMap. The
 * tests then compare the bricks, the message of a fault, the likeness of two looks or the trap
 * that is found. The trap cases build their sketches tile by tile instead.
 */
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "levels/generate/MapReview.h"
#include "levels/generate/Stock.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Reads a drawing as the only lesson of a copy of the stock.
Sketch Drawn(const std::string& drawing) {
    const TemporaryFolder folder;
    std::filesystem::copy(CAROM_PROJECT "/tools/levels/stock", folder.Path(), std::filesystem::copy_options::recursive);
    EXPECT_TRUE(Files::Replace(folder.Path() + "/lessons.txt", "motif 1\n" + drawing));
    Sketch sketch = Stock(folder.Path()).lessons.at(0).sketch;
    sketch.RoundCorners();
    return sketch;
}

TEST(StockTest, ADrawingBecomesBricks) {
    const TableMap map = Drawn(
                             "r: 4, a: mint big 27\n"
                             ".R..+\n"
                             "RrR..\n"
                             "...aa\n"
                             ".Y.aa\n")
                             .ToMap(1, 2);
    // Row 0 is the lowest: the R in the top one of four rows comes out at 1,3. The four cells of
    // `a` make one brick of 2x2, placed by its lower left cell. Small letters keep shape 0, while
    // capitals take a shape and turn that depend on where they stand.
    std::vector<std::string> bricks;
    for (const TableGameBrick& brick : map.br) {
        bricks.push_back(fmt::format("{},{} {}x{} shape {} turns {} hp {}", brick.x, brick.y, brick.w, brick.h,
                                     static_cast<int>(brick.t), static_cast<int>(brick.r), brick.hp));
    }
    EXPECT_THAT(bricks, ElementsAre("1,0 1x1 shape 4 turns 0 hp 2", "3,0 2x2 shape 0 turns 0 hp 55",
                                    "0,2 1x1 shape 1 turns 1 hp 8", "1,2 1x1 shape 0 turns 0 hp 8",
                                    "2,2 1x1 shape 1 turns 0 hp 8", "1,3 1x1 shape 2 turns 0 hp 8"));
    EXPECT_THAT(map.bu, ElementsAre(testing::FieldsAre(4, 3, BUFF_TYPE::ADD_BALL_1)));
}

TEST(StockTest, AFaultIsNamedWithItsLine) {
    for (const auto& [drawing, complaint] : {std::pair{"rr\nr\n", "lessons.txt:3: a row of another length"},
                                             {"r?\n", "lessons.txt:2: the legend has no '?'"},
                                             {"r: crimson\n", "lessons.txt:2: \"crimson\""}}) {
        EXPECT_THAT([text = drawing] { Drawn(text); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(MapReviewTest, SeesThroughAMirrorNewColoursAndAnotherPlace) {
    const Sketch flag = Drawn("orrR.\noyyyY\no....\n");
    Sketch disguised(9, 0);
    disguised.PasteCentred(flag.Mirrored().Recoloured(4), 6);
    const MapReview::Look look(flag.ToMap(1, 1));
    // The copy is mirrored, recoloured, moved, and made with other arguments of ToMap, and still
    // has to count as exactly the same look.
    EXPECT_EQ(look.Likeness(MapReview::Look(disguised.ToMap(2, 30))), 1);
    EXPECT_LT(look.Likeness(MapReview::Look(Drawn("RrrrR\n.yyy.\n..o..\n").ToMap(3, 1))), 0.5f);
}

TEST(MapReviewTest, FindsEachTrap) {
    struct Case {
        const char* upper;
        int upperRow;
        const char* lower;
        MISSION_TYPE mission;
        const char* trap;
    };
    // Both stand in one column of a board of ten rows, the lower in row 5.
    using enum MISSION_TYPE;
    // Rows count from 0 at the bottom, so row 10 is the first above the board and row 0 is the
    // lowest, below the "lower" tile. The last two cases show that neither an exit out of view nor
    // the exit of another gate will do.
    for (const Case& one : {Case{"red", 0, "red", BRICK, "fail line"},
                            {"tele", 7, "red", BRICK, "no ball can break"},
                            {"locks", 7, "red", BRICK, "has no key"},
                            {"locks", 10, "key", BRICK, "may miss its key"},
                            {"red", 10, "dynamite", DYNAMITE, "outlast the dynamite"},
                            {"red", 7, "red", DYNAMITE, "do not agree"},
                            {"red", 10, "unbreakable", BRICK, "holds up its column"},
                            {"GATE_02_EXIT", 10, "GATE_02_ENTER", BRICK, "without an exit"},
                            {"GATE_01_EXIT", 8, "GATE_02_ENTER", BRICK, "without an exit"}}) {
        Sketch sketch(9, 0);
        sketch.Set({4, one.upperRow}, Tile().With(one.upper));
        sketch.Set({4, 5}, Tile().With(one.lower));
        // The list must hold exactly one trap, so each case also shows that the other checks stay
        // silent.
        EXPECT_THAT(MapReview::Traps(sketch.ToMap(1, 1), one.mission), ElementsAre(HasSubstr(one.trap)));
    }
}

}  // namespace
