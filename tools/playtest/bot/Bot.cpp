/*
 * Plays a level in the running game by tapping and shooting, one round at a time. Run waits for
 * its turn, copies the live board into a model to choose an angle, shoots, and watches until the
 * board has moved on. If event bricks have gone in that round, it also gives the rescue room time
 * to play out. What the bot knows of the game it reads from Data::Ingame and the open popups, and
 * time passes for it by running frames. ChooseAngle also refreshes m_wins, which AwaitRoom uses
 * later in the same round, so it has to come first.
 */
#include "playtest/bot/Bot.h"

#include <limits>

#include <fmt/core.h>

#include "data/board/Board.h"
#include "data/controllers/IngameController.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "playtest/FieldPath.h"
#include "playtest/LevelInPlay.h"
#include "playtest/Script.h"
#include "playtest/bot/ModelVolley.h"
#include "playtest/bot/RoomOrder.h"
#include "screens/levels/UIPopupResult.h"
#include "shell/ui/UIManager.h"
#include "stage/balls/GameBallManager.h"

namespace {

namespace Ingame = Data::Ingame;

// Seconds that the bot waits for its turn, for a volley to end, or for the next round to be set
// up.
constexpr double kPatience = 60;
// A volley that has done no damage for this long is stuck.
constexpr double kStuckSeconds = 6;
// For a room to play out after a group, and after the last one.
constexpr double kGroupSeconds = 4;
constexpr double kFinaleSeconds = 20;

/// The popups that wait for the player, each with the button that leads on.
constexpr std::pair<std::string_view, std::string_view> kWaysOn[] = {
    {"UIPopupTutorialItem", "m_btnOK"},         {"UIPopupTutorialSplash", "m_btnOK"},
    {"UIPopupTutorialFocusItem", "m_btnClose"}, {"UIPopupOpenBall", "m_btnOK"},
    {"UIPopupContinue", "m_btnClose"},          {"UIPopupPause", "m_btnClose"}};

/// False while a touch would not reach it.
bool TryToTap(Play& play, const std::string& field) {
    // With no seconds to wait, the caller decides what to do when the tap does not get through.
    return play.Tap([&] { return FindField<Button>(field); }, /*seconds=*/0);
}

/// The button to tap in the top popup; empty when there is none or it goes by itself.
std::string WayOn() {
    // A popup that is not in the table gives an empty answer, and AwaitTurn then lets frames pass
    // until it has gone.
    const PopupBase* top = UIManager::Instance().GetCurrentOpenPopup();
    for (const auto& [popup, button] : kWaysOn) {
        if (top && top->ClassName() == popup) return fmt::format("{}.{}", popup, button);
    }
    return {};
}

// Goes by the model's own idea of a group, so that the count agrees with what the bot aims for.
auto EventBricksLeft() {
    return std::ranges::count_if(Ingame::m_listMissionBrick,
                                 [](const auto& brick) { return ModelTile(*brick).Group() != 0; });
}

const Word kBot("bot", [](Play& play, const Arguments&) {
    const Attempt attempt = Bot(play, Aim::Skill::Careful, Random::Range(0, std::numeric_limits<int>::max())).Run();
    // Run also returns after too many idle rounds, and then no result is open.
    if (!IsPopupOpen<UIPopupResult>()) throw PlayFailure("the level can be neither won nor lost");
    fmt::print("{}\n", attempt.isCleared ? "clear" : "fail");
});

}  // namespace

Attempt Bot::Run() {
    // The count is set at the end of the body. It is tested before AwaitTurn, so a level that is
    // given up is not waited for again.
    for (int idleRounds = 0; idleRounds < Attempt::kIdleRounds && AwaitTurn();) {
        const int hitPoints = HitPointsLeft();
        const auto eventBricks = EventBricksLeft();
        const double start = Time::Now();

        // A shot that did not come off counts neither as a round nor as an idle one. The next pass
        // waits for the turn again and chooses a new angle.
        if (!Shoot(m_play, ChooseAngle())) continue;
        WatchVolley();
        if (EventBricksLeft() < eventBricks) AwaitRoom();
        m_attempt.AddRound(static_cast<float>(Time::Now() - start));
        // After 19 idle rounds a single lost hit point sets the count back to 0, and a 20th idle
        // round ends the loop.
        idleRounds = HitPointsLeft() == hitPoints ? idleRounds + 1 : 0;
    }
    m_attempt.isCleared = Ingame::m_state == GAME_STATE::CLEAR;
    m_attempt.score = Ingame::score;
    return m_attempt;
}

float Bot::ChooseAngle() {
    m_wins = WinningOrder(Ingame::eventMapInfo);
    return Aim::Choose(LookAtBoard(), m_skill, m_random);
}

/// False when the result has opened instead.
bool Bot::AwaitTurn() {
    for (double waited = 0; waited < kPatience; waited += Engine::kVirtualFrame) {
        if (IsPopupOpen<UIPopupResult>()) return false;
        const std::string button = WayOn();
        if (button.empty() && MayShoot()) return true;
        // When the tap does not get through, a frame passes so that the popup can get ready for
        // it. A tap that works needs no further frame here.
        if (button.empty() || !TryToTap(m_play, button)) m_play.RunFrame();
    }
    throw PlayFailure(fmt::format("the bot cannot go on: the state is {} and the popup {}", Key::ValueOf("state"),
                                  Key::ValueOf("popup")));
}

ModelBoard Bot::LookAtBoard() const {
    ModelBoard board = ModelBoard::InPlay(m_wins);
    const float fromMiddle = Scenes::Find<GameBallManager>()->GetStartBallPosi().x;
    // The model starts with its launcher in the middle of the board. The ball's x is measured from
    // the middle in scaled units, so at a scale of 0.5 an x of 50 moves the launcher by 100.
    board.m_launcherX += fromMiddle / Board::ScaleFor(board.Columns());
    return board;
}

/// Until the board has moved on.
void Bot::WatchVolley() {
    double sinceDamage = 0;
    int hitPoints = HitPointsLeft();
    for (double flown = 0; Ingame::m_state == GAME_STATE::SHOT; flown += Engine::kVirtualFrame) {
        if (flown > kPatience) throw PlayFailure("the bot cannot recall the balls");
        // exchange stores the new sum and returns the old one, so this compares the last pass with
        // this one.
        const bool isIdle = std::exchange(hitPoints, HitPointsLeft()) == HitPointsLeft();
        sinceDamage = isIdle ? sinceDamage + Engine::kVirtualFrame : 0;
        const bool isDone = sinceDamage > kStuckSeconds || flown > ModelVolley::kLongestSeconds;
        // The tap is tried again on each pass until the state changes, with a frame in between
        // whenever it fails.
        if (!isDone || !TryToTap(m_play, "UIIngameBottom.m_btnRetrieve")) m_play.RunFrame();
    }
    // The result may be ignored, since AwaitTurn comes next and throws if the game stays stuck.
    std::ignore = m_play.RunUntil([] { return Ingame::m_state != GAME_STATE::NEXT_ROUND; }, kPatience);
}

void Bot::AwaitRoom() {
    // No group is wanted any more once the last in the order has fired, and the longer finale
    // follows. Either wait ends early when the level has ended.
    const bool wasLast = ModelBoard::InPlay(m_wins).WantedGroup() == 0;
    std::ignore = m_play.RunUntil(Controller::Ingame::HasEnded, wasLast ? kFinaleSeconds : kGroupSeconds);
}
