/*
 * Plays through the ball shop from one fixed starting point. Progress is made first, then the
 * balls it unlocks are opened, and only then is the shop shown, so that its cards already reflect
 * both. Each test taps cards, answers the notice that asks about a purchase, and compares the five
 * leading cards as one short string made by Cards.
 */
#include "data/controllers/ShopController.h"
#include "engine/core/Time.h"
#include "screens/shops/UIPopupBallShop.h"
#include "screens/shops/UIShopBall.h"
#include "shell/ui/UIPopupNotice.h"
#include "support/GameTest.h"

namespace {

/// Ball 0 is in use and 1 is owned; 2 and 3 are for sale, at 100 and 150; the rest are locked.
class BallShopTest : public GameTest {
protected:
    BallShopTest() {
        SkipLevels(22);
        Controller::Shop::CheckOpenBall();
        // Exactly the price of ball 2 and too little for ball 3, so one purchase is possible and
        // empties the purse.
        Player().coin = 100;
        m_cards = Open<UIPopupBallShop>().GetNode().GetAll<UIShopBall>();
    }

    void TapBall(int index) {
        Tap(*m_cards[index], "m_btnClick");
        RunSeconds(kPopupSeconds);
    }

    void Answer(std::string_view button) {
        // A failed assertion only leaves this helper, and the test that called it goes on.
        ASSERT_EQ(TopPopup(), "UIPopupNotice");
        Tap(*UI().GetOpenPopup<UIPopupNotice>(), button);
        RunSeconds(2 * kPopupSeconds);
    }

    /// What the first five cards show: '*' in use, 'u' to use, '$' a price, '#' a lock, '!' the badge of a new ball.
    std::string Cards() {
        // The order of the marks is the order in the string, so a new ball that is owned reads
        // "u!" and not "!u".
        constexpr std::pair<const char*, char> kMarks[] = {{"m_objSelect", '*'},
                                                           {"m_objEnable", 'u'},
                                                           {"m_objPrice", '$'},
                                                           {"m_objLock", '#'},
                                                           {"m_objNewOpenAlert", '!'}};
        std::string shown;
        for (int index = 0; index < 5; ++index) {
            if (index > 0) shown += ' ';
            for (const auto& [field, mark] : kMarks) {
                if (NodeOf(*m_cards[index], field).IsActive()) shown += mark;
            }
        }
        return shown;
    }

    std::vector<UIShopBall*> m_cards;
};

TEST_F(BallShopTest, ABallIsBoughtOnlyOnYesAndIsThenInUse) {
    TapBall(2);
    Answer("m_btnNo");
    EXPECT_EQ(Cards(), "* u! $! $! #");
    EXPECT_EQ(Player().coin, 100);

    TapBall(2);
    Answer("m_btnYes");
    // The purchase moves the use to ball 2, leaves ball 0 merely owned and clears the badges of
    // the others.
    EXPECT_EQ(Cards(), "u u * $ #");
    EXPECT_EQ(Player().coin, 0);
    EXPECT_EQ(Data::Ball::GetSelectBall()->index, 2);
    ASSERT_EQ(TopPopup(), "UIPopupGetItem");
    EXPECT_EQ(TextOf(*UI().GetCurrentOpenPopup(), "m_textAddBall"), "Balls +2");
}

TEST_F(BallShopTest, AnOwnedBallIsChosenALockedOneIgnoredAndADearOneLeadsToTheCoinShop) {
    TapBall(4);
    // A tap on a locked card does not even clear the badges, whereas choosing ball 1 below clears
    // them all.
    EXPECT_EQ(Cards(), "* u! $! $! #");
    TapBall(1);
    EXPECT_EQ(Cards(), "u * $ $ #");
    TapBall(3);
    // 150 is more than the 100 at hand, so no question is asked and nothing is spent.
    EXPECT_EQ(TopPopup(), "UIPopupShop");
    EXPECT_EQ(Cards(), "u * $ $ #");
    EXPECT_EQ(Player().coin, 100);
}

TEST_F(BallShopTest, StopsTheClockWhileOpenAndKeepsOneCardForEachBall) {
    EXPECT_EQ(Time::Scale(), 0);
    PressBackKey();
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(Time::Scale(), 1);
    // The shop is opened a second time here, so cards added again on each opening would show in
    // the count.
    EXPECT_EQ(Open<UIPopupBallShop>().GetNode().GetAll<UIShopBall>().size(), Data::Ball::ballDatas.size());
}

}  // namespace
