/*
 * Keeps the label in the chosen language and closes the popup when the animator reports an end,
 * whatever the animation's name.
 */
#include "stage/hud/UIPopupStartEffect.h"

#include "engine/animation/Animator.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupStartEffect, m_anim, m_textStart);

void UIPopupStartEffect::OnActivate() {
    FollowLanguage([this] { SetLabel(m_textStart, "Stage_Start"); });
    Listen(m_anim->m_eventEnd, [this](const std::string&) { ClosePopup(); });
}

void UIPopupStartEffect::ClosePopup() {
    UIManager::Instance().ClosePopup(this);
}
