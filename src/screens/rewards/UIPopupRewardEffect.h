#pragma once

#include "data/enums/ItemEnums.h"
#include "data/enums/TableEnums.h"
#include "shell/ui/PopupBaseAnimation.h"

class CanvasGroup;

/// Shows a reward that a rule has just granted, and lands what is pending of it:
///
///     Controller::User::AddPrevCoin(50);
///     OpenPopup<UIPopupRewardEffect>(REWARD_TYPE::COIN, 50);
///
/// A `multiple` above 1 offers that many times the reward for an advertisement. `actionOK` runs once the popup has
/// left the stack, so it may open this popup again.
class UIPopupRewardEffect : public PopupBaseAnimation {
    COMPONENT(UIPopupRewardEffect, PopupBaseAnimation)

public:
    /// Any kind. `index` is a booster's ITEM_TYPE.
    void SetData(REWARD_TYPE type, int count, int index = 0, int multiple = 0, Action actionOK = {});
    /// Boosters.
    void SetData(ITEM_TYPE type, int count, int multiple, Action actionOK);
    /// Coins.
    void SetData(int count, int multiple, Action actionOK);
    /// Balls.
    void SetData(int ballCount, Action actionOK);
    void SetCash(int count, int multiple, Action actionOK);

private:
    GameTime UseOfGameTime() const override { return GameTime::Ignores; }
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnCompleteOpenAniamtion() override;
    void OnCompleteCloseAniamtion() override;

    void Fill(REWARD_TYPE type, int count, int multiple, Action actionOK);
    void ShowPicture(const Sprite* sprite, float scale);
    void SetTranslate();
    void SetButtonAlpha(float alpha);
    bool IsCurrency() const { return m_type == REWARD_TYPE::COIN || m_type == REWARD_TYPE::CASH; }

    /// Adds the boosters to the stock, or flies the money in.
    void Hand();
    void FlyIn(int count);
    void OnCompleteCoinEffect();

    void OnClickReceive() { Close(); }
    void OnClickAds();
    void CallbackCompleteAds();
    Routine PlaySoundAfterAds();

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Text* m_textCount = nullptr;
    Text* m_textReceive = nullptr;
    Text* m_textAds = nullptr;
    Image* m_imgReward = nullptr;
    Node* m_objCoin = nullptr;
    CanvasGroup* m_groupButton = nullptr;
    Button* m_btnReceive = nullptr;
    Button* m_btnAds = nullptr;
    Node* m_objNoAds = nullptr;

    Action m_actionReceive;
    REWARD_TYPE m_type{};
    int m_rewardIndex = 0;
    int m_rewardCount = 0;
    int m_multiple = 0;
    bool m_isCloseRewardAds = false;
};
