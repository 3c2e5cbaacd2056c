/*
 * Checks where rescue rooms meet the rest of the game: a stage played with a room on its board,
 * and the popups that report or pay out a rescue. The stage tests start a level through Play and
 * drive shots and game states, while the popup tests open a popup directly and watch what it calls
 * or pays as time passes.
 */
#include "data/controllers/UserController.h"
#include "engine/animation/Skeleton.h"
#include "rescue/EventMap.h"
#include "rescue/popups/UIPopupEventMapReward.h"
#include "rescue/popups/UIPopupEventResult.h"
#include "shell/ui/UISpyFigure.h"
#include "stage/balls/GameBallItem.h"
#include "support/StageTest.h"

namespace {

using RescueStage = StageTest;

TEST_F(RescueStage, BallsBounceOffTheRoomFromEverySide) {
    TableMap map{.h = 13, .w = 11, .em = {1, EVENT_MAP_TYPE::TREASURE, 3, 4, 4}};
    map.br = {{.x = 0, .y = 12, .hp = 9999, .w = 1, .h = 1, .e = BRICK_EVENT_TYPE::fix}};
    Play(map, 20);
    const Node& room = Scenes::Find<EventMap>()->GetNode();

    // Starts too large to pass the last check, so the test fails if no ball ever comes near the
    // room.
    float nearest = EventMap::kRoomSize;
    for (const float degrees : {90.f, 35.f, 70.f, 120.f, 160.f}) {
        Shoot(degrees);
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const auto& ball : Balls().FlyingBalls()) {
                    const Vec2 place = room.ToLocal(ball->GetNode().WorldPosition());
                    // The larger of the two offsets is the distance to a square: it equals half
                    // the room size anywhere on the edge, corners included.
                    nearest = std::min(nearest, std::max(std::abs(place.x), std::abs(place.y)));
                }
                return State() == GAME_STATE::READY;
            },
            120));
    }
    EXPECT_GT(nearest, EventMap::kRoomSize / 2);
    EXPECT_LT(nearest, EventMap::kRoomSize / 2 + 0.3f) << "some did reach it";
}

TEST_F(RescueStage, AnOutcomeThatFallsDueAsThePlayerLeavesIsDropped) {
    Play(20);
    m_game->ClearEventMap();
    // Stops just short of the moment the outcome is due, so that it would fall in the middle of
    // the scene change.
    RunSeconds(0.95);
    Controller::Ingame::ChangeState(GAME_STATE::Release);
    GoTo<SceneLobby>();
    EXPECT_FALSE(IsPopupOpen<UIPopupEventResult>());
    RunSeconds(5);
    EXPECT_NE(Data::Level::GetLevelData(20)->saveData->state, LOCK_STATE::COMPLETE);
}

using RescuePopups = GameTest;

TEST_F(RescuePopups, TheResultReportsOnceHoweverItIsClosed) {
    int reports = 0;
    auto& popup = Open<UIPopupEventResult>(true, [&] { ++reports; });
    // This reference is read again after the second Open, which relies on the popup and its figure
    // being reused.
    const Skeleton& figure = NodeOf(popup, "m_spyFigure").Get<UISpyFigure>()->Shown();
    EXPECT_EQ(figure.AnimationName(), "happy");
    PressBackKey();
    RunSeconds(2.2);
    EXPECT_EQ(reports, 0);
    RunSeconds(0.5);
    EXPECT_EQ(reports, 1);

    Open<UIPopupEventResult>(false, [&] { ++reports; });
    EXPECT_EQ(figure.AnimationName(), "die");
    EXPECT_FALSE(NodeOf(popup, "m_arrayParticle").IsActive());
    // No time runs after this call, so the report has to come at once and not after the closing
    // delay seen above.
    UI().CloseAllPopup();
    EXPECT_EQ(reports, 2);
}

TEST_F(RescuePopups, ARewardOfCashAloneIsPaidAsItLandsAndClosesHalfASecondLater) {
    const int cash = Player().cash;
    // The amount is first set aside as pending cash; the player's cash must not move until the
    // popup's coins have landed.
    Controller::User::AddPrevCash(30);
    auto& popup = Open<UIPopupEventMapReward>(0, 30);
    EXPECT_FALSE(NodeOf(popup, "m_objCoin").IsActive());
    EXPECT_EQ(Player().cash, cash);

    ASSERT_TRUE(RunUntil([&] { return Player().cash == cash + 30; }, 0.7));
    RunSeconds(0.45);
    EXPECT_TRUE(popup.IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(popup.IsActive());
}

}  // namespace
