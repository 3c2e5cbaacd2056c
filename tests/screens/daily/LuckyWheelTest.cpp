/*
 * Spins the lucky wheel with rigged odds and checks that the prize under the pointer, the prize
 * paid and the buttons agree. The tests write straight into the shared prize tables and the saved
 * user data before opening the popup, then press its buttons and let the spin run.
 */
#include "data/controllers/LuckyWheelController.h"
#include "engine/core/Calendar.h"
#include "screens/daily/UIPopupRoulette.h"
#include "screens/daily/UIRouletteSlot.h"
#include "services/ads/house/HouseAdService.h"
#include "support/GameTest.h"

namespace {

class LuckyWheelTest : public GameTest {
protected:
    // Gives the chosen slot all the weight and the others none. An index that matches no slot,
    // such as -1, leaves every weight at 0, so that nothing can be drawn.
    static void MakeCertain(std::vector<LuckyWheelData>& wheel, int index) {
        for (LuckyWheelData& slot : wheel) slot.probability = slot.index == index ? 100 : 0;
    }

    /// The prize that stands highest, which is the one under the pointer.
    static UIRouletteSlot& TopSlot(UIPopupRoulette& wheel) {
        // The wheel must have at least one slot, since the maximum of an empty range is undefined.
        return *std::ranges::max(wheel.GetNode().GetAll<UIRouletteSlot>(), {},
                                 [](UIRouletteSlot* slot) { return NodeOf(*slot, "m_textCount").WorldPosition().y; });
    }

    // Adds pending and paid amounts of both currencies, so a prize counts at whatever stage its
    // payment is. The kind of prize has to be checked separately.
    static int CoinsAndCash() {
        const SaveUserData& user = Data::User::Saved();
        return user.coin + user.prevCoin + user.cash + user.prevCash;
    }
};

TEST_F(LuckyWheelTest, BothFacesStopOnThePrizeThatWasPaid) {
    for (const bool isFree : {true, false}) {
        auto& table = isFree ? Data::LuckyWheel::luckyWheelFreeDatas : Data::LuckyWheel::luckyWheelAdsDatas;
        for (const LuckyWheelData& prize : table) {
            SCOPED_TRACE(prize.index);
            MakeCertain(table, prize.index);
            Controller::LuckyWheel::SetNewDate();
            // Written after SetNewDate, because a new date makes the free spin available again and
            // would overrule the choice of face.
            Data::User::Saved().isEnableLuckyWheelFree = isFree;
            const int before = CoinsAndCash();

            UIPopupRoulette& wheel = Open<UIPopupRoulette>();
            // A different wait for each prize lets the spins set off from different moments of the
            // idle turning.
            RunSeconds(prize.index);
            Tap(wheel, isFree ? "m_btnFreeSwing" : "m_btnAdsSwing");
            if (!isFree) {
                // The advertisement has to stay up for about three seconds to count as watched
                // before it is dismissed.
                RunSeconds(3.1);
                HouseAdService::Instance().Dismiss();
            }
            ASSERT_TRUE(RunUntil([] { return TopPopup() == "UIPopupRewardEffect"; }));

            UIRouletteSlot& slot = TopSlot(wheel);
            // The wheel may stop anywhere within the slot, up to 15 degrees off upright; the extra
            // 0.01 absorbs rounding.
            EXPECT_NEAR(slot.GetNode().WorldAngle(), 0, 15.01);
            EXPECT_EQ(TextOf(slot, "m_textCount"), std::to_string(prize.count));
            EXPECT_EQ(NodeOf(slot, "m_objCash").IsActive(), prize.type == REWARD_TYPE::CASH);
            EXPECT_EQ(CoinsAndCash() - before, prize.count);
            UI().CloseAllPopup();
        }
    }
}

TEST_F(LuckyWheelTest, ASpinCannotBeLeftOrRestartedEvenAtMidnight) {
    UIPopupRoulette& wheel = Open<UIPopupRoulette>();
    Tap(wheel, "m_btnFreeSwing");
    const std::string countdown = TextOf(wheel, "m_textRemainTime");
    Calendar::SetVirtualNow(Calendar::Now().Midnight(1));
    RunSeconds(1);
    // Midnight has to have renewed the free spin, or the checks below would prove nothing: a
    // second spin would use the flag up, so its staying true shows that the tap was ignored.
    ASSERT_TRUE(Data::User::Saved().isEnableLuckyWheelFree);
    EXPECT_EQ(TextOf(wheel, "m_textRemainTime"), countdown);

    Tap(wheel, "m_btnFreeSwing");
    Tap(wheel, "m_btnClose");
    PressBackKey();
    EXPECT_TRUE(Data::User::Saved().isEnableLuckyWheelFree);
    EXPECT_TRUE(wheel.IsOpenComplete());
}

TEST_F(LuckyWheelTest, ASpinThatDrawsNothingLeavesTheWheelIdleAndClosable) {
    MakeCertain(Data::LuckyWheel::luckyWheelFreeDatas, -1);
    UIPopupRoulette& wheel = Open<UIPopupRoulette>();
    Tap(wheel, "m_btnFreeSwing");
    EXPECT_TRUE(LoggedError("GetFreeReward null"));

    RunSeconds(1);
    // The pad has turned slowly to about -36 degrees in that second, which is its idle motion and
    // not a spin.
    EXPECT_NEAR(NodeOf(wheel, "m_imgRoulettePad").Angle(), -36, 2);
    EXPECT_TRUE(NodeOf(wheel, "m_btnAdsSwing").IsActive());
    PressBackKey();
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(TopPopup(), "none");
}

}  // namespace
