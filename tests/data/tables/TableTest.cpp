/*
 * Writes broken or tiny tables over the normal resources and loads them, either all together or
 * one holder by name. A bad table must fail the load with an error that names it.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "data/tables/Table.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using TableTest = EngineTest;

TEST_F(TableTest, ABrokenTableStopsTheLoadWithOneLineNamingIt) {
    // Broken in four ways: text cut short, an unknown word, an object instead of a list, and text
    // for a number.
    const std::pair<std::string, const char*> cases[] = {
        {"Table/ball", "[{"},
        {"Table/level", R"([{"level": 1, "mission": "PICNIC"}])"},
        {"Table/spy", "{}"},
        {"Table/place_soccer", R"([{"price": "dear"}])"},
    };
    for (const auto& [path, content] : cases) {
        WriteResource(path + ".json", content);
        EXPECT_FALSE(Table::LoadData());
        // Taking the errors also clears them, so each round must find exactly its own.
        EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
        // Otherwise this table would still be broken in the next round.
        std::filesystem::remove(m_resources.Path() + '/' + path + ".json");
    }

    WriteResource("Table/place.json", R"([{"name": "place_atlantis"}])");
    EXPECT_FALSE(Table::LoadData());
    EXPECT_TRUE(LoggedError("Table/place_atlantis"));
}

TEST_F(TableTest, AHolderLoadsAloneAndItsRowsCanBeLookedUp) {
    ASSERT_TRUE(Table::LoadData());
    WriteResource("Table/inapp.json", R"([{"index": 7, "id": "quiet", "coin": 1}, {"index": 7, "id": "quiet"}])");
    // Stays unread until its own holder is loaded, so the old rewards are still found after
    // loading Inapp.
    WriteResource("Table/presentReward.json", "[]");
    ASSERT_TRUE(Table::LoadData("Inapp"));

    // Both rows share index and id; the first one wins.
    EXPECT_EQ(Table::Inapp::GetTableInapp("quiet")->coin, 1);
    EXPECT_EQ(Table::Inapp::GetTableInapp(INAPP_TYPE::REMOVE_ADS)->coin, 1);
    EXPECT_FALSE(Table::Inapp::GetTableInapp("coin_1000"));
    EXPECT_FALSE(Table::Reward::GetClearReward(-1));
    EXPECT_TRUE(Table::Reward::GetRandomTablePresentReward());

    ASSERT_TRUE(Table::LoadData("Reward"));
    EXPECT_FALSE(Table::Reward::GetRandomTablePresentReward());
}

}  // namespace
