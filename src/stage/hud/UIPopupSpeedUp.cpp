/*
 * Switches the notice off 1.5 seconds after it was activated.
 */
#include "stage/hud/UIPopupSpeedUp.h"

#include "engine/scene/Fields.h"

namespace {

constexpr float kShowSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(UIPopupSpeedUp);

Routine UIPopupSpeedUp::WaitClose() {
    co_await Seconds(kShowSeconds);
    SetActive(false);
}
