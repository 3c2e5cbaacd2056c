#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The little sparkle where the player touched a button.
class UIButtonParticle : public Component {
    COMPONENT(UIButtonParticle, Component)

public:
    /// Starts it afresh there.
    void ShowParticle(Vec2 worldPosi);
    void StopWaitHide() { SetActive(false); }

private:
    Routine WaitForHide();
};
