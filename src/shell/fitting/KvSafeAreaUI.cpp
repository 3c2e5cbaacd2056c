/*
 * Anchors its node to the safe area.
 */
#include "shell/fitting/KvSafeAreaUI.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "shell/fitting/ScreenSafeArea.h"

REGISTER_COMPONENT(KvSafeAreaUI);

void KvSafeAreaUI::Fit() {
    const Rect area = ScreenSafeArea::GetSafeArea();
    // Dividing by the screen's size turns pixels into anchors: a lower edge at 100 of 2000 pixels
    // becomes 0.05.
    if (area.min.y != 0) GetNode().SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
}
