#pragma once

#include <array>

#include "shell/ui/PopupBaseAnimation.h"

class UIResultStar;

/// Ends every level, won or lost. It shows what the rules have already recorded, and its closing releases the stage and
/// takes one of the roads of AfterResult. It ignores the back key.
class UIPopupResult : public PopupBaseAnimation {
    COMPONENT(UIPopupResult, PopupBaseAnimation)

public:
    enum class CLOSE_TYPE { LOBBY, RETRY, NEXT };

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnCompleteOpenAniamtion() override;
    void OnCompleteCloseAniamtion() override;

    void SetOutcome();
    void SetTranslate();
    Routine VaryLight();
    Routine ShowClear();

    static void OnClickShare();
    void OnClickLobby() { Leave(CLOSE_TYPE::LOBBY); }
    void OnClickTopRetry() { Leave(CLOSE_TYPE::RETRY); }
    void OnClickNext() { Leave(CLOSE_TYPE::NEXT); }
    void OnClickRetry();
    void Leave(CLOSE_TYPE closeType);

    // The shortcuts to the daily features, in UIPopupResultShortcuts.cpp.
    void SetShortcuts();
    void BindShortcuts();
    void TranslateShortcuts();
    void SetExtendButton(bool isExtendBtn);
    void OnClickExtendButton() { SetExtendButton(true); }
    void OnClickReduceButton() { SetExtendButton(false); }

    Node* m_transRootUIGem = nullptr;
    Animator* m_animLight = nullptr;
    Button* m_btnLobby = nullptr;
    Button* m_btnShare = nullptr;
    Button* m_btnTopRetry = nullptr;
    Text* m_textLevel = nullptr;
    Text* m_textResult = nullptr;
    std::array<UIResultStar*, 3> m_arrayUIStars{};

    Node* m_objButtonShort = nullptr;
    Button* m_btnButtonsExtend = nullptr;
    Button* m_btnDailyFreeShort = nullptr;
    Text* m_textDailyFreeShort = nullptr;
    Node* m_objDailyFreeShortAlert = nullptr;

    Node* m_objButtonExtend = nullptr;
    Button* m_btnButtonsReduce = nullptr;
    Button* m_btnDailyFree = nullptr;
    Text* m_textDailyFree = nullptr;
    Node* m_objDailyFreeAlert = nullptr;
    Button* m_btnPlayBonus = nullptr;
    Text* m_textPlayBonus = nullptr;
    Node* m_objPlayBonusAlert = nullptr;
    Button* m_btnRoulette = nullptr;
    Text* m_textRoulette = nullptr;
    Node* m_objRouletteAlert = nullptr;
    Button* m_btnParade = nullptr;
    Text* m_textParade = nullptr;
    Node* m_objParadeAlert = nullptr;
    Button* m_btnMystery = nullptr;
    Node* m_objMysteryLight = nullptr;
    Text* m_textMysteryCount = nullptr;
    Node* m_objMysteryAlert = nullptr;

    Button* m_btnRetry = nullptr;
    Text* m_textRetry = nullptr;
    Button* m_btnNext = nullptr;
    Text* m_textNext = nullptr;
    Node* m_objParticleComplete = nullptr;
    /// What stands round the spy after a clear, and after a failure.
    Node* m_objLoot = nullptr;
    Node* m_objSirens = nullptr;

    CLOSE_TYPE m_closeType = CLOSE_TYPE::LOBBY;
    RoutineHandle m_clearShow;
};
