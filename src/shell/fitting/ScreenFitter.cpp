/*
 * Runs a derived class's Fit on activation and after each resize, so Fit must bear being repeated.
 */
#include "shell/fitting/ScreenFitter.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ScreenFitter);

float ScreenFitter::Tallness() {
    // Above 1 is taller than the design, below 1 wider. A 9:20 screen against a 9:16 design gives
    // 1.25.
    return Screen::Size().y / Screen::Size().x / (Screen::kDesignSize.y / Screen::kDesignSize.x);
}

void ScreenFitter::OnActivate() {
    Listen(Screen::m_eventResize, &ScreenFitter::Fit);
    Fit();
}
