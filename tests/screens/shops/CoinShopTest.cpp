/*
 * Checks that the coin shop stops the game's clock and that each way of closing it starts the
 * clock again.
 */
#include "engine/core/Time.h"
#include "screens/shops/UIPopupShop.h"
#include "screens/shops/UIShopCoin.h"
#include "support/GameTest.h"

namespace {

using CoinShopTest = GameTest;

TEST_F(CoinShopTest, StopsTheClockUntilItAndItsFollowUpHaveClosed) {
    // With an offer left, going back leads to one more popup, and the clock must stay stopped
    // until that has closed too. With none left, the shop closes directly.
    for (const int offersLeft : {1, 0}) {
        Data::User::shopPopupAdsRewardCount = offersLeft;
        UIPopupShop& shop = Open<UIPopupShop>();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(shop.GetNode().GetAll<UIShopCoin>().size(), 1u);

        Tap(shop, "m_btnBack");
        RunSeconds(2 * kPopupSeconds);
        if (offersLeft > 0) {
            EXPECT_EQ(TopPopup(), "UIPopupRewardAdsGem");
            EXPECT_EQ(Time::Scale(), 0);
            PressBackKey();
            RunSeconds(kPopupSeconds);
        }
        EXPECT_EQ(TopPopup(), "none");
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(CoinShopTest, ClosingEverythingLeavesNoOfferAndARunningClock) {
    Open<UIPopupShop>();
    UI().CloseAllPopup();
    EXPECT_EQ(TopPopup(), "none");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
