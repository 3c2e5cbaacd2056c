#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Sets its stars off one after another, round and round. A star plays its own animation when it is activated.
class UIStarEffect : public Component {
    COMPONENT(UIStarEffect, Component)

    void OnActivate() override;
    Routine ShowStars();

    std::vector<Node*> m_arrayStars;
};
