#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;

/// Shows every ball in turn: the next one, a dummy, rolls in and then hands its look over to the first.
class UIChangeBallEffect : public Component {
    COMPONENT(UIChangeBallEffect, Component)

    void OnActivate() override;
    Routine ChangeBalls();

    Animator* m_animChangeBall = nullptr;
    Node* m_transRoot = nullptr;
    Image* m_imgBall = nullptr;
    Node* m_rectShadow = nullptr;
    Image* m_imgBallDummy = nullptr;
    Node* m_rectShadowDummy = nullptr;
    bool m_isRolling = false;
};
