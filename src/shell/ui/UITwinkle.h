#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UITwinkleStar;

/// Lights its stars at random, one after another.
class UITwinkle : public Component {
    COMPONENT(UITwinkle, Component)

    void OnActivate() override;
    Routine ShowEffect();
    void CallbackComplete(UITwinkleStar* uITwinkleStar);

    std::vector<UITwinkleStar*> m_arrayStar;
    /// The stars that are hidden.
    std::vector<UITwinkleStar*> m_listWait;
};
