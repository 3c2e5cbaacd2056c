/*
 * Holds the call for help still while the popup opens, then starts its animation, runs the
 * caller's action and closes after a second.
 */
#include "rescue/popups/UIPopupRescueBeauty.h"

#include "engine/animation/Animator.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupRescueBeauty, m_animHelp, m_transRootHelp, m_textHelp);

void UIPopupRescueBeauty::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupRescueBeauty::SetTranslate);
    // The animator stays off until the opening animation is done, so the two do not play over each
    // other.
    m_animHelp->SetEnabled(false);
    // Puts the root back in place, in case an earlier showing left it moved.
    m_transRootHelp->SetLocalPosition(Vec3(0));
}

void UIPopupRescueBeauty::OnCompleteOpenAniamtion() {
    Base::OnCompleteOpenAniamtion();
    m_animHelp->SetEnabled(true);
    Call(m_actionAnimStart);
    Start(WaitClose());
}

void UIPopupRescueBeauty::SetTranslate() {
    SetLabel(m_textHelp, "Rescue_Help");
}

Routine UIPopupRescueBeauty::WaitClose() {
    constexpr float kCallSeconds = 1;
    co_await Seconds(kCallSeconds);
    Close();
}
