/*
 * Moves a popup through its states as its animations end. Activation plays the opening, whose end
 * binds the buttons; Close unbinds them and plays the closing, whose end has UIManager take the
 * popup down.
 */
#include "shell/ui/PopupBaseAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/ui/UIManager.h"

namespace {

constexpr std::string_view kOpen = "PopupOpen";
constexpr std::string_view kOpenComplete = "PopupOpenComplete";
constexpr std::string_view kClose = "PopupClose";

}  // namespace

REGISTER_COMPONENT(PopupBaseAnimation, Optional(m_anim));

void PopupBaseAnimation::OnCreate() {
    // An animator named by the template wins, then one on the node, then a new one, so the later
    // methods can use m_anim untested.
    if (!m_anim) m_anim = GetNode().Get<Animator>();
    if (!m_anim) m_anim = &GetNode().Add<Animator>();
    for (const std::string_view state : {kOpen, kOpenComplete, kClose}) {
        if (!m_anim->HasState(state)) Log::Error("{} has no animation \"{}\"", ClassName(), state);
    }
}

void PopupBaseAnimation::OnActivate() {
    popupState = POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION;
    Listen(m_anim->m_eventEnd, &PopupBaseAnimation::OnAnimationEnd);
    m_anim->Play(kOpen);
}

// The end of the PopupOpenComplete animation changes nothing.
void PopupBaseAnimation::OnAnimationEnd(const std::string& state) {
    if (state == kOpen) OnCompleteOpenAniamtion();
    if (state == kClose) OnCompleteCloseAniamtion();
}

void PopupBaseAnimation::OnCompleteOpenAniamtion() {
    popupState = POPUP_ANIMATION_STATE::OPEN_COMPLETE;
    m_anim->Play(kOpenComplete);
    AddButtonEvent();
}

void PopupBaseAnimation::BindClose(Button* button, Click backKeyClick) {
    BindWithBackKey(button, &PopupBaseAnimation::Close, backKeyClick);
}

void PopupBaseAnimation::Close() {
    // A late callback may close a popup that is gone already; its next opening must not inherit that.
    if (!IsActive()) return;
    popupState = POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION;
    m_anim->Play(kClose);
    // Unbound as soon as closing starts, so a second press cannot act during the animation.
    RemoveButtonEvent();
}

void PopupBaseAnimation::OnCompleteCloseAniamtion() {
    UIManager::Instance().ClosePopup(this);
}

void PopupBaseAnimation::OnDeactivate() {
    Base::OnDeactivate();
    // Set here and not at the animation's end, so it also holds for a popup that UIManager closes
    // directly.
    popupState = POPUP_ANIMATION_STATE::CLOSE_COMPLETE;
}
