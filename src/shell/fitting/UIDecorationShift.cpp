/*
 * Shifts a decoration from its design position in proportion to how far the screen departs from
 * the design's shape.
 */
#include "shell/fitting/UIDecorationShift.h"

#include "engine/scene/Fields.h"

namespace {

// Tallness measured against 9:16: 9:20 gives 20/16, and 3:4, which is 9:12, gives 12/16.
constexpr float kTallScreen = 20.f / 16;
constexpr float kWideScreen = 12.f / 16;

}  // namespace

REGISTER_COMPONENT(UIDecorationShift, m_tall, m_wide);

void UIDecorationShift::OnCreate() {
    // Kept once, so that repeated fits start from the same place and do not add up.
    m_designPosition = GetNode().AnchoredPosition();
}

void UIDecorationShift::Fit() {
    // A tallness of 1.125 gives half of m_tall and, as -0.5 is clamped to 0, nothing of m_wide.
    const auto shareOfWayTo = [](float tallness) { return Clamp01((Tallness() - 1) / (tallness - 1)); };
    GetNode().SetAnchoredPosition(m_designPosition + m_tall * shareOfWayTo(kTallScreen) +
                                  m_wide * shareOfWayTo(kWideScreen));
}
