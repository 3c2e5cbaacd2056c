/*
 * Converts a drag distance in centimetres to pixels at each fit and gives it to the pointer
 * router.
 */
#include "shell/fitting/EventSystemDragModifier.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerRouter.h"

REGISTER_COMPONENT(EventSystemDragModifier, dragThresholdCM);

void EventSystemDragModifier::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void EventSystemDragModifier::SetDragThreshold() const {
    constexpr float inchToCm = 2.54f;
    // Half a centimetre at 254 dots per inch is 0.5 * 254 / 2.54, or 50 pixels. The cast drops any
    // fraction.
    PointerRouter::SetDragThreshold(static_cast<int>(dragThresholdCM * Screen::Dpi() / inchToCm));
}
