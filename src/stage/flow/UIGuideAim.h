#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class GameBallManager;
class Image;

/// The hand that teaches aiming: while it is active it sweeps across the board with the guide following, and fades.
class UIGuideAim : public Component {
    COMPONENT(UIGuideAim, Component)
    void OnActivate() override;
    Routine Demonstrate();
    void Sweep(float progress);
    void Fade(float amount);

    Node* m_transHands = nullptr;
    Image* m_imgHands = nullptr;
    GameBallManager* m_ballManager = nullptr;
    /// How far it has faded, and how high it is lifted in the sweep; both from 0 to 1.
    Curve curve;
    Curve curveHeight;
};
