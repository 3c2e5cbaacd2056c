/*
 * Checks the lobby's widgets against the data behind them: the next level, the mystery box
 * counter, the selected spy and the cash bubble that floats past. The tests call the controllers
 * directly or tap a widget, then read its text, animation or position after some game time.
 */
#include "data/controllers/MysteryController.h"
#include "data/controllers/PlaceController.h"
#include "data/controllers/SpyController.h"
#include "data/views/ConstData.h"
#include "engine/animation/Skeleton.h"
#include "engine/platform/Device.h"
#include "screens/lobby/UILobbyBottomButton.h"
#include "screens/lobby/UILobbyCashAds.h"
#include "screens/lobby/UILobbyLeftButton.h"
#include "screens/lobby/UILobbySpy.h"
#include "screens/lobby/UIPopupCashAds.h"
#include "services/ads/house/HouseAdService.h"
#include "shell/ui/UISpyFigure.h"
#include "support/GameTest.h"

namespace {

class LobbyTest : public GameTest {
protected:
    template <class T>
    static T& Widget() {
        // Takes the first such widget anywhere in the scene; at throws if there is none.
        return *Node::Root().GetAll<T>().at(0);
    }

    static Node& Bubble() { return NodeOf(Widget<UILobbyCashAds>(), "m_btnClick"); }

    // Waits until the offer has finished opening, so that its buttons can be tapped straight away.
    UIPopupCashAds& TapBubble() {
        Tap(Widget<UILobbyCashAds>(), "m_btnClick");
        RunSeconds(kPopupSeconds);
        return Widget<UIPopupCashAds>();
    }
};

TEST_F(LobbyTest, ShowsTheNextLevelAndFollowsTheMysteryBox) {
    SkipLevels(26);
    GoTo<SceneLobby>();
    // With 26 levels cleared, the button names the one after.
    EXPECT_EQ(TextOf(Widget<UILobbyBottomButton>(), "m_textLevelValue"), "27");

    auto& column = Widget<UILobbyLeftButton>();
    for (int clears = 1; clears <= 5; ++clears) {
        Controller::Mystery::LevelClear();
        EXPECT_EQ(TextOf(column, "m_textMystery"), std::to_string(clears * 10) + "/50");
        // Each clear adds 10, and the alert may light up only with the fifth, at 50.
        EXPECT_EQ(NodeOf(column, "m_objMysteryAlert").IsActive(), clears == 5);
    }
}

TEST_F(LobbyTest, SharesTheStoreLink) {
    Tap(Widget<UILobbyLeftButton>(), "m_btnShare");
    EXPECT_EQ(Device::LastCopiedText(), ConstData::storeShortLink);
}

TEST_F(LobbyTest, TheSelectedSpyCelebratesWhenTouchedAndCalmsDown) {
    const UISpyFigure& figure = *Widget<UILobbySpy>().GetNode().GetAll<UISpyFigure>().at(0);
    // Spy 11 wears suit_012, as suits are numbered from 1. The first spy is the exception among
    // the celebrations: its animation has no number.
    const std::tuple<int, std::string, std::string> cases[] = {{11, "suit_012", "happy_012"}, {0, "suit_001", "happy"}};
    for (const auto& [index, skin, celebration] : cases) {
        Controller::Spy::SelectSpy(index);
        EXPECT_EQ(figure.Shown().SkinName(), skin);
        Tap(Widget<UILobbySpy>(), "m_btnSpy");
        EXPECT_EQ(figure.Shown().AnimationName(), celebration);
        // The celebration has to end by itself and hand over to an idle animation that loops.
        EXPECT_TRUE(RunUntil([&] { return figure.Shown().AnimationName() == "idle"; }));
        EXPECT_TRUE(figure.Shown().IsLooping());
    }
}

TEST_F(LobbyTest, TheBubbleStartsOverWaitsForItsOfferAndDriftsAway) {
    EXPECT_FALSE(Bubble().IsActive());
    Controller::Place::AppearAdsCash();
    RunSeconds(2);
    // A second call two seconds in must start the flight over, so the bubble is where five seconds
    // bring it, near x 500, and not where seven would.
    Controller::Place::AppearAdsCash();
    RunSeconds(5);
    EXPECT_NEAR(Bubble().LocalPosition().x, 500, 5);

    UIPopupCashAds& offer = TapBubble();
    // The bubble's time stands still while its offer is open: twenty seconds later it has not
    // moved.
    RunSeconds(20);
    EXPECT_NEAR(Bubble().LocalPosition().x, 500, 5);

    Tap(offer, "m_btnClose");
    // Once the offer is closed the drift goes on from the same spot. The bubble lasts six more
    // seconds and is gone after the seventh.
    RunSeconds(6);
    EXPECT_TRUE(Bubble().IsActive());
    RunSeconds(1);
    EXPECT_FALSE(Bubble().IsActive());
}

TEST_F(LobbyTest, TheBubblePaysForAnAdvertisementAndIsGone) {
    const int cash = Player().cash;
    Controller::Place::AppearAdsCash();
    RunSeconds(5);
    Tap(TapBubble(), "m_btnAds");
    RunSeconds(3.1);
    HouseAdService::Instance().Dismiss();
    // Gives the reward time to arrive before the cash is compared.
    RunSeconds(3);
    EXPECT_EQ(Player().cash, cash + 77);
    EXPECT_FALSE(Bubble().IsActive());

    PressBackKey();
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(TopPopup(), "none");
}

}  // namespace
