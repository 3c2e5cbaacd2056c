/*
 * Sizes a background from the screen's tallness, through either its size or its scale.
 */
#include "shell/fitting/UIBackground.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UIBackground, m_rectBackground, m_scalesChildren);

float UIBackground::Growth() {
    // The reciprocal serves wide screens: a tallness of 0.75 gives about 1.33, and 1.25 stays
    // 1.25. The result is at least 1.
    return std::max(Tallness(), 1 / Tallness());
}

void UIBackground::SetBackgroundSize() {
    const float growth = Growth();
    // Growth goes into the size or the scale, not both, or it would apply twice.
    m_rectBackground->SetSize(Screen::kDesignSize * (m_scalesChildren ? 1 : growth));
    if (m_scalesChildren) m_rectBackground->SetScale(growth);
}
