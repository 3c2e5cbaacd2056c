#pragma once

#include "shell/ui/UIWidget.h"

/// How the black backdrop lies under a popup.
struct Backdrop {
    float backAlpha = 0.9f;
    /// Whether it keeps touches from what lies under it.
    bool isBackRaycastTarget = true;
    /// False leaves it where the popups below have it.
    bool isBackSort = true;
};

/// A dialog, panel or effect on UIManager's stack. Its template is named like its class.
class PopupBase : public UIWidget {
    COMPONENT(PopupBase, UIWidget)

public:
    /// What OpenPopup lays under this class. A popup that wants another declares its own.
    static constexpr Backdrop kBackdrop{};

    /// A popup that needs the game's time would hang over one that stops it, so it opens beneath that one and waits.
    enum class GameTime { Needs, Ignores, Stops };
    virtual GameTime UseOfGameTime() const { return GameTime::Needs; }

    /// Only the top popup hears the back key. It runs what is bound to it, if anything.
    virtual void AndroidBackKey() { m_eventBackKey.Raise(); }
    /// It has become the top again.
    virtual void OnFocus() {}
    /// It is the top, and a popup is about to open or close.
    virtual void OnDefocus() {}

protected:
    /// The place to bind the buttons and the back key.
    virtual void AddButtonEvent() {}
    virtual void RemoveButtonEvent() { UnbindAll(); }

    template <class Function>
    void BindBackKey(Function function, Click click = Click::WithSound) {
        BindAction(m_eventBackKey, Callback(function), click);
    }

    /// Binds a button, and the back key to do the same.
    template <class Function>
    void BindWithBackKey(Button* button, Function function, Click backKeyClick = Click::WithSound) {
        Bind(button, function);
        BindBackKey(function, backKeyClick);
    }

private:
    Event<> m_eventBackKey;
};
