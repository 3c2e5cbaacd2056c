/*
 * Checks the decorated places: the view behind the lobby, the map that lists places, the catalogue
 * that sells decorations and the preview that shows them. The layout tests resize the window, run
 * frames and compare node sizes and positions with worked values. The others write decoration
 * states straight into the saved data or give the player cash, then tap rows and buttons. Since
 * popups animate, the purchase tests depend on when a tap falls, during a closing or between two
 * popups.
 */
#include "data/controllers/PlaceController.h"
#include "data/controllers/UserController.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "screens/places/UIMapItem.h"
#include "screens/places/UIPlaceBase.h"
#include "screens/places/UIPlaceItem.h"
#include "screens/places/UIPopupMap.h"
#include "screens/places/UIPopupPlace.h"
#include "screens/places/UIPopupPlacePreview.h"
#include "shell/sprites/SpriteManager.h"
#include "support/GameTest.h"

namespace {

class PlacesTest : public GameTest {
protected:
    static PlaceData& City() { return Data::Place::placeDatas.front(); }

    void TapRow(UIPopupPlace& catalogue, int row) {
        Tap(*catalogue.GetNode().GetAll<UIPlaceItem>().at(row), "m_btnClick");
    }
};

TEST_F(PlacesTest, EveryPlaceHasEachDecorationAtItsIndex) {
    // NONE has no view and must give null, whereas each type in the place table must give one.
    EXPECT_EQ(UIPlaceBase::GetPlace(PLACE_TYPE::NONE), nullptr);
    for (const PlaceData& place : Data::Place::placeDatas) {
        UIPlaceBase* view = UIPlaceBase::GetPlace(place.type);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(NodeOf(*view, "m_imgBG").Get<Image>()->GetSprite(), SpriteManager::GetBG(place.type));
        for (const PlaceItemData& item : place.placeItems) {
            EXPECT_EQ(view->DecorationOf(item).Get<Image>()->GetSprite(),
                      SpriteManager::GetPlaceItemIcon(place.type, item.index))
                << item.translate;
        }
    }
}

TEST_F(PlacesTest, SceneryFollowsTheBackdropThroughEveryResize) {
    UIPlaceBase& view = *Node::Root().GetAll<UIPlaceBase>().front();
    // The growth is the ratio between the window's shape and that of 720 by 1280. For 1080 by 2400
    // it is 2.222 / 1.778 = 1.25, and for the wider 1200 by 1600 it is 1.778 / 1.333 = 4/3.
    // Returning to the first shape last shows that growth does not pile up.
    for (const auto& [size, growth] :
         {std::pair{IVec2(1080, 2400), 1.25f}, {{1200, 1600}, 4 / 3.f}, {{720, 1280}, 1}}) {
        Screen::SetWindowSize(size);
        RunFrames();
        EXPECT_NEAR(NodeOf(view, "m_imgBG").Size().y, 1280 * growth, 0.01f);
        EXPECT_NEAR(NodeOf(view, "m_transScenery").Scale().x, growth, 0.001f);
    }
}

TEST_F(PlacesTest, WhatFollowsTheScreensHeightMovesAwayFromTheFixedHeight) {
    WriteResource("PlaceWithKite.json", R"({ "use": "UIPlaceCity",
        "children": [{ "as": "m_arrayChangePositionObject", "pos": [40, 130] }] })");
    Node& place = *Instantiate("PlaceWithKite");
    const Node& kite = NodeOf(*place.Get<UIPlaceBase>(), "m_arrayChangePositionObject");
    // The same windows grow the backdrop by 1.25 and 4/3. The expected drops from 130, which are
    // 60 and 80, are both 240 times the growth beyond 1, while x must stay at 40.
    for (const auto& [size, y] : {std::pair{IVec2(1080, 2400), 70}, {{1200, 1600}, 50}, {{720, 1280}, 130}}) {
        Screen::SetWindowSize(size);
        RunFrames();
        EXPECT_EQ(kite.AnchoredPosition().x, 40);
        EXPECT_NEAR(kite.AnchoredPosition().y, y, 0.01f);
    }
}

TEST_F(PlacesTest, TheFirstDecorationStaysClearOfTheLobbysBarOnATablet) {
    constexpr float kBarHeight = 120;
    City().placeItems[0].saveData->state = LOCK_STATE::COMPLETE;
    // The state was written directly into the saved data, so the event is raised by hand to make
    // the view show the decoration.
    Controller::Place::m_eventChangePlaceItem.Raise();
    const Node& hydrant = Node::Root().GetAll<UIPlaceBase>().front()->DecorationOf(City().placeItems[0]);
    Screen::SetWindowSize({960, 1280});
    RunFrames();
    // The point taken is the middle of the decoration's lower edge, so the whole of it has to lie
    // above the bar.
    EXPECT_GT(Screen::FromWorld(hydrant.WorldRect().At({0.5f, 0})).y, kBarHeight);
}

TEST_F(PlacesTest, PercentagesRoundHalvesToEven) {
    // Eight items put the percentages exactly on halves: 1/8 is 12.5, which goes down to 12, and
    // 3/8 is 37.5, which goes up to 38. Rounding halves upwards would give 13 for the first.
    City().placeItems.resize(8);
    UIMapItem& row = *Instantiate<UIMapItem>();
    for (const auto& [bought, text] : {std::pair{1, "12%"}, {3, "38%"}}) {
        for (int i = 0; i < bought; ++i) City().placeItems[i].saveData->state = LOCK_STATE::COMPLETE;
        row.SetData(City(), {});
        EXPECT_EQ(TextOf(row, "m_textGauge"), text);
        // The bar uses the exact share and not the rounded percentage, so 3 of 8 is 87.375 wide.
        EXPECT_FLOAT_EQ(NodeOf(row, "m_rectGaugeValue").Size().x, 233 * bought / 8.f);
    }
}

TEST_F(PlacesTest, UnfinishedPlacesCannotBeVisited) {
    const auto rows = Open<UIPopupMap>().GetNode().GetAll<UIMapItem>();
    for (const int place : {0, 1}) Tap(*rows[place], "m_btnMap");
    EXPECT_EQ(TopPopup(), "UIPopupMap");
}

TEST_F(PlacesTest, NothingInterruptsAPurchase) {
    City().placeItems[0].price = 12500;
    Controller::User::AddCash(13000);
    UIPopupPlace& catalogue = Open<UIPopupPlace>();
    TapRow(catalogue, 0);
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(TextOf(*UI().GetCurrentOpenPopup(), "m_textCash"), "12,500");
    Tap(*UI().GetCurrentOpenPopup(), "m_btnBuy");
    // The wait ends as soon as the catalogue is on top again, before the preview of the purchase
    // has taken its place. The back key, the close button and the tap on another row all fall into
    // that gap and must do nothing.
    ASSERT_TRUE(RunUntil([] { return TopPopup() == "UIPopupPlace"; }));

    PressBackKey();
    Tap(catalogue, "m_btnClose");
    TapRow(catalogue, 1);
    RunSeconds(1);
    EXPECT_EQ(TopPopup(), "UIPopupPlacePreview");
    // 13000 less the price of 12500 leaves 500, so the purchase was paid for exactly once.
    EXPECT_EQ(Data::User::Saved().cash, 500);
}

TEST_F(PlacesTest, AClosingCatalogueSellsNothing) {
    Controller::User::AddCash(1000);
    UIPopupPlace& catalogue = Open<UIPopupPlace>();
    PressBackKey();
    // The back key has started the closing but no time has passed, so the row is tapped while the
    // catalogue is still on its way out.
    TapRow(catalogue, 0);
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(TopPopup(), "none");
}

TEST_F(PlacesTest, AVisitShowsThePlaceWholeAfterAShowWasCutShort) {
    int closings = 0;
    UIPopupPlacePreview& preview = *OpenPopup<UIPopupPlacePreview>();
    preview.OpenNewItem(City(), City().placeItems[0], [&] { ++closings; });
    // The view is held across the closing to prove that it outlives it and is the one inspected
    // after the second opening.
    const Ref<UIPlaceBase> view = preview.GetNode().GetAll<UIPlaceBase>().front();
    UI().CloseAllPopup();

    for (const PlaceItemData& item : City().placeItems) item.saveData->state = LOCK_STATE::COMPLETE;
    OpenPopup<UIPopupPlacePreview>()->ShowPlace(City());
    RunSeconds(3);
    ASSERT_TRUE(view);
    for (const PlaceItemData& item : City().placeItems) {
        EXPECT_TRUE(view->DecorationOf(item).IsActive());
        // A show that was cut short could leave a decoration hidden or partly scaled, so both its
        // activity and its scale are checked.
        EXPECT_EQ(view->DecorationOf(item).Scale().x, 1);
    }
    Tap(preview, "m_btnOK");
    EXPECT_EQ(TopPopup(), "none");
    // Across the cut show and the later visit, the first show's callback must have run once,
    // neither lost nor repeated.
    EXPECT_EQ(closings, 1);
}

}  // namespace
