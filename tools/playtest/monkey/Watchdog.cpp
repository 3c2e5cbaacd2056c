/*
 * Hooks checks into the play's frame event: balances first, then whether the level moves, and last
 * a note of the popup on top. A failed check throws out of the event, into whatever ran the frame.
 * The popups seen are shared by all watchdogs and outlive them, so the key `seen` can be read
 * after a run.
 */
#include "playtest/monkey/Watchdog.h"

#include <set>

#include <fmt/format.h>

#include "data/save/Save.h"
#include "data/views/IngameData.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "playtest/Script.h"
#include "shell/scenes/SceneGame.h"
#include "shell/ui/UIManager.h"

namespace {

// Longer than any effect or rescue keeps the player waiting.
constexpr double kLongestStillSeconds = 30;

// Holds views, not copies, so the class names must outlive it. Being a set, it lists a popup once,
// in alphabetical order.
std::set<std::string_view> g_seenPopups;

void CheckBalances() {
    const auto check = [](std::string_view name, int amount) {
        if (amount < 0) throw PlayFailure(fmt::format("{} is {}", name, amount));
    };
    const SaveUserData& user = Save::UserData::userSave;
    check("coin", user.coin);
    check("cash", user.cash);
    check("the pending coin", user.prevCoin);
    check("the pending cash", user.prevCash);
    check("the mystery box's coins", user.mysteryCoin);
    check("the piggy bank", Save::CoinPig::saveCoinPig.coin);
    for (const SaveItem& item : Save::Item::itemSaves) {
        check("a booster's stock", item.count);
        check("a booster's pending stock", item.prevAddCount);
    }
}

/// A level is on the screen with nothing over it, yet it neither waits for a shot nor has balls in flight.
bool IsLevelStill() {
    if (Scenes::CurrentName() != SceneGame::SceneName) return false;
    if (UIManager::Instance().GetCurrentOpenPopup() || Application::IsInBackground()) return false;
    const GAME_STATE state = Data::Ingame::m_state;
    // At the time scale 0 even READY and SHOT count as still.
    return Time::Scale() == 0 || (state != GAME_STATE::READY && state != GAME_STATE::SHOT);
}

const Key kSeen("seen", [](const std::string&) { return fmt::format("{}", fmt::join(g_seenPopups, " ")); });

}  // namespace

Watchdog::Watchdog(Play& play)
    : m_frames(play.m_eventFrame.Subscribe([this] {
          // The subscription holds this object's address, so the watchdog must stay where it was
          // made.
          CheckBalances();
          CheckLevelMoves();
          if (const PopupBase* top = UIManager::Instance().GetCurrentOpenPopup()) g_seenPopups.insert(top->ClassName());
      })) {}

void Watchdog::CheckLevelMoves() {
    // One frame that is not still starts the count again, so separate short waits never add up to
    // the limit.
    m_stillSeconds = IsLevelStill() ? m_stillSeconds + Engine::kVirtualFrame : 0;
    if (m_stillSeconds < kLongestStillSeconds) return;
    throw PlayFailure(fmt::format("level {} stands still in the state {}, at the time scale {}", Data::Ingame::level,
                                  Key::ValueOf("state"), Time::Scale()));
}
