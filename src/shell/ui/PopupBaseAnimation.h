#pragma once

#include "shell/ui/PopupBase.h"

class Animator;

/// A popup that its animator opens and closes. What AddButtonEvent binds is live only in between.
/// Every override calls its base.
class PopupBaseAnimation : public PopupBase {
    COMPONENT(PopupBaseAnimation, PopupBase)

public:
    enum class POPUP_ANIMATION_STATE { OPEN_PLAYING_ANIMATION, OPEN_COMPLETE, CLOSE_PLAYING_ANIMATION, CLOSE_COMPLETE };

    POPUP_ANIMATION_STATE GetPopupState() const { return popupState; }
    bool IsOpenComplete() const { return popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE; }

    /// Starts the close animation; the popup stays on the stack until that ends.
    virtual void Close();

protected:
    /// The usual close button: it and the back key close the popup.
    void BindClose(Button* button, Click backKeyClick = Click::WithSound);

    void OnCreate() override;
    void OnActivate() override;
    virtual void OnCompleteOpenAniamtion();
    /// Takes the popup off the stack. An override then runs whatever follows it.
    virtual void OnCompleteCloseAniamtion();
    void OnDeactivate() override;

    /// The one on the popup's own node, unless the template names another.
    Animator* m_anim = nullptr;

private:
    void OnAnimationEnd(const std::string& state);

    POPUP_ANIMATION_STATE popupState = POPUP_ANIMATION_STATE::CLOSE_COMPLETE;
};
