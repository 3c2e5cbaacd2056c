#pragma once

#include "engine/scene/Component.h"

class Animator;

/// One of the shields that a booster sets along the floor, to bounce the balls back up.
class GameGuardBrick : public Component {
    COMPONENT(GameGuardBrick, Component)
public:
    void SetData(bool isActive, bool isAnimate);
    void Show(bool isAnimate);
    /// When it is animated the node stays active, with nothing left to see or to hit.
    void Hide(bool isAnimate);
    void HideImediate() { SetActive(false); }

private:
    Animator* m_anim = nullptr;
};
