/*
 * Shows one reusable sparkle for a second of real time.
 */
#include "shell/ui/UIButtonParticle.h"

#include "engine/scene/Fields.h"

namespace {

constexpr float kShowSeconds = 1;

}  // namespace

REGISTER_COMPONENT(UIButtonParticle);

void UIButtonParticle::ShowParticle(Vec2 worldPosi) {
    // Switched off first, so a touch during the last sparkle activates it anew.
    StopWaitHide();
    GetNode().SetWorldPosition(worldPosi);
    SetActive(true);
    Start(WaitForHide());
}

Routine UIButtonParticle::WaitForHide() {
    co_await RealSeconds(kShowSeconds);
    StopWaitHide();
}
