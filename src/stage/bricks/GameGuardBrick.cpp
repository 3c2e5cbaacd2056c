/*
 * Shows or hides a shield, either with an animation or at once.
 */
#include "stage/bricks/GameGuardBrick.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameGuardBrick, m_anim);

void GameGuardBrick::SetData(bool isActive, bool isAnimate) {
    if (isActive) {
        Show(isAnimate);
    } else {
        Hide(isAnimate);
    }
}

void GameGuardBrick::Show(bool isAnimate) {
    // A plain Hide leaves the node inactive, so it is woken before its animation is played.
    SetActive(true);
    m_anim->Play(isAnimate ? "GuardBrickAppearAnimation" : "GuardBrickStanding");
}

void GameGuardBrick::Hide(bool isAnimate) {
    if (isAnimate) {
        m_anim->Play("GuardBrickHideAnimation");
    } else {
        HideImediate();
    }
}
