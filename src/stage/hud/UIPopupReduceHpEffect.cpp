/*
 * Waits two thirds of a second, then runs the caller's action and closes the popup, in that order,
 * so the action finds it still open.
 */
#include "stage/hud/UIPopupReduceHpEffect.h"

#include "shell/ui/Screens.h"

namespace {

constexpr float kShowSeconds = 2.f / 3;

}  // namespace

REGISTER_COMPONENT(UIPopupReduceHpEffect);

void UIPopupReduceHpEffect::SetData(Action actionOnComplete) {
    Start(WaitClose(std::move(actionOnComplete)));
}

Routine UIPopupReduceHpEffect::WaitClose(Action actionOnComplete) {
    co_await Seconds(kShowSeconds);
    Call(actionOnComplete);
    UIManager::Instance().ClosePopup(this);
}
