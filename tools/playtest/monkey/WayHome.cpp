/*
 * Brings the game back to the lobby step by step: look for a button that leads out, tap it, let
 * the game run a little, and look again. A popup on top is left through its own fields, and a
 * level through its pause button, whose popup is then left in turn. When no such button turns up
 * for a while, a random live one is tried.
 */
#include "playtest/monkey/WayHome.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "playtest/FieldPath.h"
#include "playtest/Script.h"
#include "playtest/monkey/Touches.h"
#include "shell/ui/UIManager.h"

namespace {

constexpr double kPatienceSeconds = 120;
constexpr double kStepSeconds = 0.25;
// Steps without a known way out, after which any button is worth a try.
constexpr int kStepsBeforeGuessing = 8;

/// The fields of a popup that lead out of it, the best first. "No" is also the answer that leaves a level.
constexpr std::string_view kWaysOut[] = {"m_btnLobby", "m_btnClose", "m_btnBack", "m_btnNo", "m_btnOK", "m_btnReceive"};

const Button* KnownWayOut() {
    PopupBase* top = UIManager::Instance().GetCurrentOpenPopup();
    if (!top) {
        const Button* pause = FindField<Button>("UIIngameTop.m_btnPause");
        return Touches::IsLive(pause) ? pause : nullptr;
    }
    FieldList fields;
    top->ListFields(fields);
    for (const std::string_view name : kWaysOut) {
        const Field* field = fields.Find(name);
        const Node* node = field ? field->target(field->address, 0) : nullptr;
        // A popup may have a better way out that is hidden or covered just now, so the search goes
        // on to the next name.
        if (node && Touches::IsLive(node->Get<Button>())) return node->Get<Button>();
    }
    return nullptr;
}

const Button* AnyButton(RandomGenerator& random) {
    const std::vector<const Button*> buttons = Touches::LiveButtons();
    // Range needs at least one number to choose from, hence the check for an empty list.
    return buttons.empty() ? nullptr : buttons[random.Range(0, static_cast<int>(buttons.size()))];
}

bool IsHome() {
    return Key::ValueOf("scene") == "SceneLobby" && Key::ValueOf("popup") == "none" &&
           Touches::IsLive(FindField<Button>("UILobbyBottomButton.m_btnPlay"));
}

}  // namespace

void WayHome::Walk(Play& play, RandomGenerator& random) {
    const double end = Time::RealNow() + kPatienceSeconds;
    if (Input::IsPointerDown()) play.Release();
    // The step runs after a `continue` as well, so waiting also moves the game on.
    for (int idleSteps = 0; !IsHome(); play.RunSeconds(kStepSeconds)) {
        if (Time::RealNow() > end) {
            throw PlayFailure(fmt::format("there is no way back to the lobby: the scene is {} and the popup {}",
                                          Key::ValueOf("scene"), Key::ValueOf("popup")));
        }
        const Button* button = KnownWayOut();
        // Seven looks in vain pass, 1.75 seconds of steps, and the eighth guesses. If there is
        // nothing to tap even then, the count stays up and the next step guesses again.
        if (!button && ++idleSteps >= kStepsBeforeGuessing) button = AnyButton(random);
        if (!button) continue;
        idleSteps = 0;
        Touches::Tap(play, Touches::MiddleOf(*button));
    }
    // A level or popup that slowed or stopped time must have set it back by now.
    if (Time::Scale() != 1) throw PlayFailure(fmt::format("the time scale in the lobby is {}", Time::Scale()));
}
