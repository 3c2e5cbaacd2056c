#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "shell/ui/PopupBaseAnimation.h"

class UIRouletteSlot;
struct LuckyWheelData;

/// The lucky wheel. The rule draws and pays a slot at once; the wheel then turns to it.
class UIPopupRoulette : public PopupBaseAnimation {
    COMPONENT(UIPopupRoulette, PopupBaseAnimation)

public:
    /// Shows the face and the button of the next spin, and sets the wheel idling.
    void SetData();

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;

    void SetTranslate();
    void SetFace(const Sprite* sprite, const std::vector<LuckyWheelData>& slots);

    void OnClickFreeSwing();
    void OnClickAdsSwing();
    void OnClickClose();
    void CallbackCompleteAds();

    void PlayIdle();
    void PlayRoulette(const LuckyWheelData* slot);
    void TurnTo(float angle);
    void OnCompleteRoulette(const LuckyWheelData& slot);

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Image* m_imgRoulettePad = nullptr;
    Animator* m_animPointer = nullptr;
    Text* m_textRemainTime = nullptr;
    Button* m_btnFreeSwing = nullptr;
    Text* m_textFreeSwing = nullptr;
    Button* m_btnAdsSwing = nullptr;
    Text* m_textAdsSwing = nullptr;
    Node* m_objNoAds = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textClose = nullptr;
    const Sprite* m_spriteFreePad = nullptr;
    const Sprite* m_spriteAdsPad = nullptr;
    Curve m_aniCurveRoulette;

    std::vector<UIRouletteSlot*> m_arraySlots;
    /// The idling or the spin.
    RoutineHandle m_turning;
    bool m_isSwing = false;
    /// The spin ticks when it passes this angle.
    float m_tickAngle = 0;
};
