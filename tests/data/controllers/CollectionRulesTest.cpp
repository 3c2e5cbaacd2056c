/*
 * Checks how places, their decorations and the spies are won, on small tables whose sums can be
 * followed by hand. The fixture gives three places the same five decorations at 10 cash; the tests
 * buy them through Buy or Finish and read the outcome back as a Shelf string. Place rewards wait
 * in prevCoin and prevCash, while spy cards pay straight into coin.
 */
#include "data/controllers/PlaceController.h"
#include "data/controllers/SpyController.h"
#include "engine/platform/Prefs.h"
#include "support/GameDataTest.h"

using namespace Controller;
using Data::Place::placeDatas;

namespace {

class CollectionRulesTest : public GameDataTest {
protected:
    CollectionRulesTest() {
        WriteResource("Table/yard.json", R"([{"index":0,"price":10}, {"index":1,"price":10}, {"index":2,"price":10},
                                             {"index":3,"price":10}, {"index":4,"price":10}])");
        // The yard and spy tables are written before UseTable, which loads the game data with them
        // in place.
        WriteResource("Table/spy.json", R"([{"index":0}, {"index":1,"open":25}])");
        UseTable("place", R"([{"index":0,"name":"yard","coin":200,"cash":30}, {"index":1,"name":"yard"},
                              {"index":2,"name":"yard"}])");
    }

    /// Each decoration as hidden (.), for sale ($) or bought (#).
    static std::string Shelf(int place) {
        std::string shelf;
        for (const PlaceItemData& item : placeDatas[place].placeItems) {
            // The state is used as an index into the string, so its values must stay 0, 1 and 2 in
            // this order.
            shelf += ".$#"[static_cast<int>(item.saveData->state)];
        }
        return shelf;
    }

    static void Buy(int place, int item) {
        Place::OpenPlaceItem(placeDatas[place], placeDatas[place].placeItems[item]);
    }

    static void Finish(int place) {
        // Five decorations at 10 take exactly 50. They are bought in index order because items 2
        // to 4 go on sale only after 0 and 1 are bought.
        Player().cash = 50;
        for (int item = 0; item < 5; ++item) Buy(place, item);
    }
};

}  // namespace

TEST_F(CollectionRulesTest, DecorationsGoOnSaleInTwoHalvesAndNeedTheirWholePrice) {
    EventCounter purchases(Place::m_eventChangePlaceItem);
    // 19 pays for one decoration: item 1 leaves 9, so item 0 is refused and only one event is
    // raised. One more cash makes up the price.
    Player().cash = 19;
    Buy(0, 1);
    Buy(0, 0);
    EXPECT_EQ(Shelf(0), "$#...");
    EXPECT_EQ(purchases.Take(), 1);

    ++Player().cash;
    Buy(0, 0);
    EXPECT_EQ(Shelf(0), "##$$$");
    EXPECT_EQ(Player().cash, 0);

    Player().cash = 10;
    Buy(0, 3);
    RestartGame();
    EXPECT_EQ(Shelf(0), "##$#$");
}

TEST_F(CollectionRulesTest, AFinishedPlacePaysAndOpensTheNextThatIsLocked) {
    EventCounter finishes(Place::m_eventChangePlace);
    // With place 1 already complete, finishing place 0 has to pass over it and open place 2.
    placeDatas[1].saveData->state = LOCK_STATE::COMPLETE;
    Finish(0);
    EXPECT_EQ(Player().prevCoin, 200);
    EXPECT_EQ(Player().prevCash, 30);
    EXPECT_EQ(finishes.Take(), 1);
    EXPECT_EQ(Data::Place::GetCurrentData()->index, 2);
    EXPECT_EQ(Shelf(2), "$$...");

    Finish(2);
    for (const PlaceData& place : placeDatas) EXPECT_EQ(place.saveData->state, LOCK_STATE::COMPLETE);
}

TEST_F(CollectionRulesTest, WhenThePlacesRecordIsLostTheDecorationsTellHowFarThePlayerWas) {
    Finish(0);
    Finish(1);
    // The sum covers both balances, so it stays the same if pending coins are moved on loading,
    // but not if the reward of 200 is paid a second time.
    const int coins = Player().coin + Player().prevCoin;
    Save::SaveData();
    // Broken JSON replaces only the places record; the decorations saved just before remain to
    // work out the current place from.
    Prefs::SetString("place", "[{");
    LoadGameData();

    EXPECT_TRUE(LoggedError("\"place\""));
    EXPECT_EQ(Data::Place::GetCurrentData()->index, 2);
    EXPECT_EQ(Shelf(2), "$$...");
    EXPECT_EQ(Player().coin + Player().prevCoin, coins);
}

TEST_F(CollectionRulesTest, ASpyIsUnlockedByTheClearOfItsLevel) {
    SkipLevels(23);
    WinLevel(24);
    EXPECT_EQ(Data::Spy::GetOpenSpyByLowLevel(), nullptr);
    WinLevel(25);
    EXPECT_EQ(Data::Spy::GetOpenSpyByLowLevel(), Data::Spy::GetSpy(1));
}

TEST_F(CollectionRulesTest, EachOfTheNineCardsIsAsLikelyToWinTheSpy) {
    constexpr int kGamesPerCard = 500;
    const SpyData& spy = *Data::Spy::GetSpy(1);
    std::array<int, SaveSpy::kCardCount> wins{};

    // 4500 games give each card an expected 500 wins, and a count may be off by 100. The save is
    // reset for each game so that no opened card carries over.
    for (int game = 0; game < kGamesPerCard * SaveSpy::kCardCount; ++game) {
        *spy.saveSpy = {.index = 1, .state = REWARD_STATE::ENABLE_REWARD};
        Player().coin = Player().spyIndex = 0;
        int card = 0;
        while (!Spy::OpenSpyCard(spy, card)) ASSERT_LT(++card, SaveSpy::kCardCount);

        ++wins[card];
        // Each miss pays 5 coins, so a spy found under card 3 comes after three misses and 15
        // coins.
        ASSERT_EQ(Player().coin, 5 * card);
        ASSERT_EQ(Player().spyIndex, 1);
        ASSERT_EQ(spy.saveSpy->state, REWARD_STATE::COMPLETE);
    }
    for (const int count : wins) EXPECT_NEAR(count, kGamesPerCard, kGamesPerCard / 5);
}
