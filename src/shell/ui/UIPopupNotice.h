#pragma once

#include <string>

#include "shell/ui/PopupBaseAnimation.h"

/// Tells the player something, or asks Yes or No. The answer's action runs once the dialog has closed.
class UIPopupNotice : public PopupBaseAnimation {
    COMPONENT(UIPopupNotice, PopupBaseAnimation)

public:
    /// CLOSE is the back key.
    enum class SELECT_TYPE { YES, NO, OK, CLOSE };

    // These open the dialog under its usual title. The contents are translated already.
    static void Tell(std::string_view contents, Action actionOK = {}, Action actionClose = {});
    static void Ask(std::string_view contents, Action actionYes, Action actionNo = {}, Action actionClose = {});

    /// The texts are translated already; a button whose label is empty gets its usual one.
    void SetData(bool isOK, std::string_view title, std::string_view contents, Action actionYes = {},
                 Action actionNo = {}, Action actionOK = {}, Action actionClose = {}, std::string_view strYes = {},
                 std::string_view strNo = {}, std::string_view strOK = {});
    void SetTranslate(std::string_view strYes, std::string_view strNo, std::string_view strOK);

private:
    GameTime UseOfGameTime() const override { return GameTime::Ignores; }
    void AddButtonEvent() override;
    void OnCompleteCloseAniamtion() override;
    void OnClickYes() { Select(SELECT_TYPE::YES); }
    void OnClickNo() { Select(SELECT_TYPE::NO); }
    void OnClickOK() { Select(SELECT_TYPE::OK); }
    void Select(SELECT_TYPE type);

    Text* m_textTitle = nullptr;
    Text* m_textContents = nullptr;
    Button* m_btnYes = nullptr;
    Button* m_btnNo = nullptr;
    Button* m_btnOK = nullptr;
    Text* m_textYes = nullptr;
    Text* m_textNo = nullptr;
    Text* m_textOK = nullptr;

    SELECT_TYPE m_selectType = SELECT_TYPE::CLOSE;
    Action m_actionYes;
    Action m_actionNo;
    Action m_actionOK;
    Action m_actionClose;
};
