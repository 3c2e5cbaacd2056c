/*
 * Finds the buttons that a tap would really reach, and taps points on the screen. Everything rests
 * on asking PointerRouter what lies under a point, so a covered button does not count as live.
 */
#include "playtest/monkey/Touches.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "playtest/FieldPath.h"
#include "playtest/Play.h"

namespace Touches {

namespace {

void CollectLive(const Node& node, std::vector<const Button*>& buttons) {
    // An inactive node hides its whole subtree, whereas a button that is not live still has its
    // children searched.
    if (!node.IsActive()) return;
    if (const Button* button = node.Get<Button>(); IsLive(button)) buttons.push_back(button);
    for (int i = 0; i < node.ChildCount(); ++i) CollectLive(node.Child(i), buttons);
}

}  // namespace

bool WouldQuit(Vec2 screenPoint) {
    const Button* quit = FindField<Button>("UIPopupExit.m_btnYes");
    // Without the null check, a point over nothing could match an exit button that does not exist.
    return quit && PointerRouter::TargetAt(screenPoint) == quit;
}

Vec2 MiddleOf(const Button& button) {
    return Screen::FromWorld(button.GetNode().WorldRect().Center());
}

bool IsLive(const Button* button) {
    if (!button || !button->IsActive() || !button->WouldAct()) return false;
    const Vec2 middle = MiddleOf(*button);
    return Screen::SafeArea().Contains(middle) && PointerRouter::TargetAt(middle) == button && !WouldQuit(middle);
}

std::vector<const Button*> LiveButtons() {
    std::vector<const Button*> buttons;
    CollectLive(Node::Root(), buttons);
    return buttons;
}

void Tap(Play& play, Vec2 screenPoint) {
    if (Input::IsPointerDown()) play.Release();
    // Asked after the release, which may change what lies under the point.
    if (!WouldQuit(screenPoint)) play.TapAt(screenPoint);
}

}  // namespace Touches
