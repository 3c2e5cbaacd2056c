#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

/// The banner that tells a level's goal and its reward before the play begins, and goes away by itself.
class UIPopupTarget : public PopupBaseAnimation {
    COMPONENT(UIPopupTarget, PopupBaseAnimation)

    void OnActivate() override;
    void OnCompleteOpenAniamtion() override;
    Routine WaitClose();
    void SetData();
    void SetReward();
    void SetTranslate();

    Text* m_textTitle = nullptr;
    Image* m_imgPad = nullptr;
    Image* m_imgIconPad = nullptr;
    Image* m_imgIcon = nullptr;
    Text* m_textExplain = nullptr;
    Node* m_objReward = nullptr;
    Node* m_rectRewardPad = nullptr;
    Node* m_objRewardCash = nullptr;
    Text* m_textRewardCash = nullptr;
    Node* m_objRewardCoin = nullptr;
    Text* m_textRewardCoin = nullptr;
    const Sprite* m_spritePadEnermy = nullptr;
    const Sprite* m_spritePadNormal = nullptr;
    const Sprite* m_spriteIconPadEnermy = nullptr;
    const Sprite* m_spriteIconPadNormal = nullptr;
    /// By MISSION_TYPE.
    std::vector<const Sprite*> m_arraySpriteTarget;
};
