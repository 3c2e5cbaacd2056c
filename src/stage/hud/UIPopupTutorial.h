#pragma once

#include "shell/ui/PopupBaseAnimation.h"

class UIPopupTutorialFocusItem;

/// The base of the dialogs that explain a button of the bottom bar, and then have a hand point at it.
class UIPopupTutorial : public PopupBaseAnimation {
    COMPONENT(UIPopupTutorial, PopupBaseAnimation)

protected:
    /// Shows the texts of these keys, which must outlast the popup's opening.
    void SetTranslate(std::string_view title, std::string_view explain, std::string_view invitation);

private:
    virtual void PointAtButton(UIPopupTutorialFocusItem& focus) const = 0;

    void AddButtonEvent() override;
    void OnClickOK();

    Text* m_textTitle = nullptr;
    Text* m_textItemExplain = nullptr;
    Text* m_textFree = nullptr;
    Button* m_btnOK = nullptr;
    Text* m_textOK = nullptr;
};
