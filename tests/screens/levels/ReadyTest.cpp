/*
 * Checks the popup shown before a level: what its preview draws for a given map, and what its play
 * and extra ball buttons do. OpenOn writes map text as level 1 and opens the popup on it, and
 * PreviewOf reads the drawn sprites back as a list of paths. The later tests cover an unreadable
 * map and an advertisement that is cut short.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "screens/levels/UIPopupReady.h"
#include "screens/levels/UIReadyBlock.h"
#include "services/ads/house/HouseAdService.h"
#include "services/stagelog/qxStageLogMng.h"
#include "support/GameTest.h"

namespace {

using Paths = std::vector<std::string>;

class ReadyTest : public GameTest {
protected:
    // The order matters: old popups go first, then the map is written, and only then is the level
    // selected and the popup opened, so that it shows the new text. Every call overwrites the same
    // level 1.
    UIPopupReady& OpenOn(std::string_view map) {
        UI().CloseAllPopup();
        WriteLevelMap(1, map);
        Controller::Ingame::SetLevel(1);
        return Open<UIPopupReady>();
    }

    /// The sprites of the preview, from the top down.
    static Paths PreviewOf(const UIPopupReady& ready) {
        std::vector<const Image*> images;
        for (const UIReadyBlock* block : ready.GetNode().GetAll<UIReadyBlock>()) {
            std::ranges::copy_if(block->GetNode().GetAll<Image>(), std::back_inserter(images), &Image::IsActive);
        }
        // The sort is stable, so images at the same height keep the order in which they were
        // found. A tile is thus listed before the icon that lies on it, as with brick_1_5 and
        // event_07.
        std::ranges::stable_sort(images, {}, [](const Image* image) { return -image->GetNode().WorldPosition().y; });
        Paths paths;
        for (const Image* image : images) paths.push_back(image->GetSprite()->Path());
        return paths;
    }
};

TEST_F(ReadyTest, PreviewsEachKindOfTile) {
    // Each case gives the fields that differ and the sprites expected from the top down. A brick
    // of 2 by 3 still draws a single sprite, and the last case draws none.
    const std::pair<std::string_view, Paths> cases[] = {
        {R"("t":0,"w":1,"h":1,"e":-1)", {"block/brick_1_1"}},
        {R"("t":4,"w":1,"h":1,"e":7)", {"block/brick_1_5", "ready/event_07"}},
        {R"("t":0,"w":2,"h":3,"e":-1)", {"block/brick_1_1"}},
        {R"("t":5,"w":1,"h":1,"e":-1)", {"block/brick_1_1", "block/Block_open"}},
        {R"("t":6,"w":1,"h":1,"e":-1)", {"block/Unbreakable"}},
        {R"("t":7,"w":1,"h":1,"e":-1)", {"block/Transparancy"}},
        {R"("t":8,"w":2,"h":2,"e":-1)", {"block/Dynamite"}},
        {R"("t":9,"w":1,"h":1,"e":13)", {}},
    };
    for (const auto& [brick, sprites] : cases) {
        // Doubled braces come out as literal ones, and the single pair takes the case's fields.
        // Row 4 keeps the brick clear of the three lowest rows, which the preview leaves out.
        const std::string map = fmt::format(R"({{"w":9,"h":8,"br":[{{"x":2,"y":4,"hp":5,{}}}]}})", brick);
        EXPECT_EQ(PreviewOf(OpenOn(map)), sprites) << brick;
    }
}

TEST_F(ReadyTest, ShowsTheTopRowFirstAndNeverTheLowestThree) {
    // Rows count upwards from 0, so the buff in row 2 is among the lowest three and is dropped,
    // while row 4 comes before row 3. A map just two rows high shows nothing at all.
    const auto map = R"({"w":15,"h":5,"bu":[{"x":0,"y":2,"buff":2},{"x":14,"y":3,"buff":3},{"x":0,"y":4,"buff":4}]})";
    EXPECT_EQ(PreviewOf(OpenOn(map)), (Paths{"ready/buff_04", "ready/buff_03"}));
    EXPECT_EQ(PreviewOf(OpenOn(R"({"w":9,"h":2,"bu":[{"x":0,"y":1,"buff":2}]})")), Paths());
}

// A room at (1, 5) with s 5 reaches to cell (6, 10), so s is the distance to the last cell and not
// the number of cells. Its picture must be centred between the two, wherever the preview places
// them on screen.
TEST_F(ReadyTest, MarksARescueRoomOnTheCellsThatItCovers) {
    // Buffs stand on the room's two opposite corners.
    const UIPopupReady& ready = OpenOn(R"({"w":9,"h":12,"em":{"i":1,"t":1,"x":1,"y":5,"s":5},
        "bu":[{"x":1,"y":5,"buff":2},{"x":6,"y":10,"buff":2}]})");
    std::vector<Vec2> corners, rooms;
    for (const Image* image : ready.GetNode().GetAll<Image>()) {
        if (!image->IsActive()) continue;
        const std::string& path = image->GetSprite()->Path();
        if (path == "ready/buff_02") corners.push_back(image->GetNode().WorldPosition());
        if (path == "levels/secret_room") rooms.push_back(image->GetNode().WorldPosition());
    }
    ASSERT_EQ(corners.size(), 2u);
    ASSERT_EQ(rooms.size(), 1u);
    const Vec2 middle = (corners[0] + corners[1]) / 2.f;
    EXPECT_NEAR(rooms[0].x, middle.x, 0.01);
    EXPECT_NEAR(rooms[0].y, middle.y, 0.01);
}

TEST_F(ReadyTest, ABrokenMapCannotBeStartedAndTrapsNobody) {
    // A good map comes first so that the preview has something in it, which the broken one must
    // then clear away.
    OpenOn(R"({"w":9,"h":5,"bu":[{"x":0,"y":4,"buff":2}]})");
    UIPopupReady& ready = OpenOn("{");
    EXPECT_TRUE(LoggedError("level_0001"));
    EXPECT_TRUE(NodeOf(ready, "m_objBroken").IsActive());
    EXPECT_EQ(PreviewOf(ready), Paths());

    Tap(ready, "m_btnPlay");
    Tap(ready, "m_btnAddBall");
    RunSeconds(1);
    EXPECT_EQ(Scenes::CurrentName(), "SceneLobby");
    EXPECT_FALSE(HouseAdService::Instance().Card());

    PressBackKey();
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(TopPopup(), "none");
    // Moving to another level shows that the broken one left nothing blocked: Play starts the fade
    // to the game again.
    Controller::Ingame::SetLevel(2);
    Tap(Open<UIPopupReady>(), "m_btnPlay");
    EXPECT_EQ(UI().GetFadeState(), UIManager::FADE_STATE::FADE_OUT);
}

TEST_F(ReadyTest, OnlyAWatchedAdvertisementStartsTheLevelWithExtraBalls) {
    Controller::Ingame::SetLevel(1);
    UIPopupReady& ready = Open<UIPopupReady>();
    // The unwatched round has to come first, because the watched one leaves the lobby. Dismissing
    // after 1 second counts as not watched and after 3.1 seconds as watched.
    for (const bool isWatched : {false, true}) {
        Tap(ready, "m_btnAddBall");
        RunSeconds(isWatched ? 3.1 : 1);
        HouseAdService::Instance().Dismiss();
        RunSeconds(1);
        EXPECT_EQ(Data::Ingame::enableAddBallWithAds, isWatched);
        const std::string log = qxStageLogMng::inst().GetStageLog().ToData();
        // Both codes must be absent after the first round and present after the second.
        for (const char* code : {"ig3;", "lb15;"}) EXPECT_EQ(log.find(code) != std::string::npos, isWatched) << log;
        EXPECT_EQ(ready.IsActive(), !isWatched);
        EXPECT_EQ(Scenes::CurrentName(), isWatched ? "SceneGame" : "SceneLobby");
    }
}

}  // namespace
