#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Lets the animator on its node direct others, by events of these forms:
///
///     sound EFFECT           plays a sound effect
///     play NODE ANIMATION    starts a state of that node's animator, or loops an animation of its skeleton
///     once NODE ANIMATION    the same, but a skeleton holds its last pose
class Cutscene : public Component {
    COMPONENT(Cutscene, Component)

    void OnActivate() override;
    /// False when the cue makes no sense.
    bool Perform(const std::string& cue);
};
