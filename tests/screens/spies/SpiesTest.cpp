/*
 * Covers the spy collection, where a won spy can be selected and others only looked at, and the
 * card game in which a spy is won. Both tests set the state in the saved data before opening a
 * popup, then tap rows or cards and read the result from the nodes and the saved player.
 */
#include "data/controllers/SpyController.h"
#include "data/controllers/UserController.h"
#include "engine/animation/Skeleton.h"
#include "screens/spies/UIPopupSpy.h"
#include "screens/spies/UIPopupSpyCard.h"
#include "screens/spies/UISpyCard.h"
#include "screens/spies/UISpyItem.h"
#include "shell/ui/UISpyFigure.h"
#include "support/GameTest.h"

namespace {

class SpiesTest : public GameTest {
protected:
    static SaveSpy& Saved(int index) { return *Data::Spy::GetSpy(index)->saveSpy; }
};

TEST_F(SpiesTest, OnlyAWonSpyIsSelectedAndOnlyAnUnlockedOneIsPlayedFor) {
    Saved(1).state = REWARD_STATE::COMPLETE;
    UIPopupSpy& collection = Open<UIPopupSpy>();
    const auto rows = collection.GetNode().GetAll<UISpyItem>();
    const Skeleton& figure = NodeOf(collection, "m_figure").Get<UISpyFigure>()->Shown();

    // Spy 2 has not been unlocked, so this button must lead nowhere. Tapping the spy itself still
    // shows its suit, but the saved choice stays at 0.
    Tap(*rows[2], "m_btnAds");
    EXPECT_EQ(TopPopup(), "UIPopupSpy");
    Tap(*rows[2], "m_btnSpy");
    EXPECT_EQ(figure.SkinName(), "suit_003");
    EXPECT_EQ(figure.AnimationName(), "idle");
    EXPECT_EQ(Data::User::Saved().spyIndex, 0);

    Tap(*rows[1], "m_btnSpy");
    EXPECT_EQ(figure.AnimationName(), "happy_002");
    EXPECT_EQ(Data::User::Saved().spyIndex, 1);
    // The greeting played on selection has to end by itself and return to the idle loop.
    EXPECT_TRUE(RunUntil([&] { return figure.AnimationName() == "idle"; }));
}

TEST_F(SpiesTest, CardsTurnOneAtATimeUntilTheSpyCrossesOutTheRest) {
    Saved(1).state = REWARD_STATE::ENABLE_REWARD;
    Data::Spy::selectSpy = Data::Spy::GetSpy(1);
    Controller::User::AddCoin(1000);
    const auto cards = Open<UIPopupSpyCard>().GetNode().GetAll<UISpyCard>();
    ASSERT_EQ(cards.size(), 9u);

    int opened = 0;
    // Cards are turned from the first onwards until the state says that the spy was found. With
    // nine cards, at() throws if the spy never turns up.
    while (Saved(1).state != REWARD_STATE::COMPLETE) {
        UISpyCard& card = *cards.at(opened++);
        Tap(card, "m_btnCard");
        RunSeconds(kPopupSeconds);
        PressBackKey();
        Tap(*UI().GetCurrentOpenPopup(), "m_btnCoin");
        RunSeconds(kPopupSeconds);
        EXPECT_TRUE(NodeOf(card, "m_objLoading").IsActive());
        // The card just paid for is still loading, so a second card must not react or open
        // anything.
        Tap(*cards.back(), "m_btnCard");
        ASSERT_EQ(TopPopup(), "UIPopupSpyCard");
        RunSeconds(0.8);
    }

    // Each card costs 30, and every card but the last gives 5 back. With the spy under the third
    // card, 1000 - 90 + 10 leaves 920.
    EXPECT_EQ(Data::User::Saved().coin, 1000 - 30 * opened + 5 * (opened - 1));
    for (int i = 0; i < 9; ++i) {
        // The cards before the spy show coins, the last one opened shows the spy, and those never
        // turned are crossed out.
        const char* face = i < opened - 1 ? "m_objCoin" : i < opened ? "m_objSpy" : "m_objX";
        EXPECT_TRUE(NodeOf(*cards[i], face).IsActive()) << i;
    }
    RunSeconds(1.5);
    EXPECT_EQ(TopPopup(), "UIPopupSpyGet");
    EXPECT_FALSE(IsPopupOpen<UIPopupSpyCard>());
}

}  // namespace
