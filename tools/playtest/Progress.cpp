// The words `progress` and `place`: a player who is some way into the game, or through it.
#include <ranges>

#include <fmt/format.h>

#include "data/board/BallStock.h"
#include "data/controllers/ItemController.h"
#include "data/controllers/PlaceController.h"
#include "data/controllers/ShopController.h"
#include "data/controllers/SpyController.h"
#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "data/views/FindView.h"
#include "data/views/LevelData.h"
#include "engine/platform/Prefs.h"
#include "playtest/Script.h"

namespace {

constexpr int kMostStars = 3;
constexpr int kBoostersOfEachKind = 3;
// What has been unlocked in the last so many levels is still to be bought or won.
constexpr int kRecentLevels = 50;
// The part of the levels' rewards that has not been spent.
constexpr int kSavedOneIn = 4;

void ClearLevels(int count) {
    for (const LevelData& level : Data::Level::levelDatas | std::views::take(count)) {
        level.saveData->state = LOCK_STATE::COMPLETE;
        level.saveData->star = kMostStars - level.level % kMostStars;
        Controller::User::ClearLevel();
        Controller::User::AddCoin(level.coin / kSavedOneIn);
        Controller::User::AddCash(level.cash / kSavedOneIn);
    }
    Controller::User::AddBall(count / BallStock::kLevelsPerExtraBall);
}

void CollectUpTo(int level) {
    Controller::Shop::CheckOpenBall();
    for (const BallData& ball : Data::Ball::ballDatas) {
        if (ball.openLevel <= level) ball.saveData->state = BALL_STATE::GET;
    }
    Controller::Spy::CheckOpenSpy();
    for (const SpyData& spy : Data::Spy::spyDatas) {
        if (spy.openLevel <= level) spy.saveSpy->state = REWARD_STATE::COMPLETE;
    }
}

/// The places keep pace with the levels: the last decoration comes with the last level.
void Decorate(int levels) {
    int all = 0;
    for (const PlaceData& place : Data::Place::placeDatas) all += std::ssize(place.placeItems);
    int left = all * levels / ConstData::levelCount;
    for (const PlaceData& place : Data::Place::placeDatas) {
        for (const PlaceItemData& item : place.placeItems) {
            if (left-- <= 0) return;
            Controller::User::AddCash(item.price);
            Controller::Place::OpenPlaceItem(place, item);
        }
    }
}

const Word kProgress("progress", [](Play& play, const Arguments& arguments) {
    const int levels = static_cast<int>(arguments.Number(0));
    if (levels < 1 || levels > ConstData::levelCount) throw PlayFailure("there is no level " + arguments.Text(0));
    if (Data::User::Saved().clearLevel > 0) throw PlayFailure("progress needs a new player");

    Data::User::Local().isFirstPlay = false;
    Prefs::SetInt("TermKR", 1);
    ClearLevels(levels);
    CollectUpTo(levels == ConstData::levelCount ? levels : levels - kRecentLevels);
    Decorate(levels);
    for (const ItemData& item : Data::Item::items) Controller::Item::AddItem(item.type, kBoostersOfEachKind);

    play.Restart();
    Script::RunLine(play, "until scene SceneLobby");
});

// The first places finished, the last ones locked, and this one with its first decorations bought. With all of them
// bought it stays in the lobby, as it does for no more than a moment in play, until something moves the player on.
const Word kPlace("place", [](Play& play, const Arguments& arguments) {
    const PlaceData* place =
        FindView(Data::Place::placeDatas, &PlaceData::index, static_cast<int>(arguments.Number(0)));
    if (!place) throw PlayFailure("there is no place " + arguments.Text(0));
    const auto bought = static_cast<std::ptrdiff_t>(arguments.Number(1));
    const std::ptrdiff_t half = std::ssize(place->placeItems) / 2;
    if (bought < 0 || bought > std::ssize(place->placeItems)) {
        throw PlayFailure(fmt::format("place {} has {} decorations", place->index, place->placeItems.size()));
    }

    for (const PlaceData& other : Data::Place::placeDatas) {
        other.saveData->state = other.index < place->index   ? LOCK_STATE::COMPLETE
                                : other.index > place->index ? LOCK_STATE::CLOSE
                                                             : LOCK_STATE::OPEN;
        for (const PlaceItemData& item : other.placeItems) item.saveData->state = other.saveData->state;
    }
    for (std::ptrdiff_t i = 0; i < std::ssize(place->placeItems); ++i) {
        place->placeItems[i].saveData->state = i < bought                   ? LOCK_STATE::COMPLETE
                                               : i < half || bought >= half ? LOCK_STATE::OPEN
                                                                            : LOCK_STATE::CLOSE;
    }
    Controller::Place::m_eventChangePlace.Raise();
    play.RunFrame();
});

}  // namespace
