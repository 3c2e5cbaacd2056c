/*
 * Shows one reward, lands it, and may add a bonus for an advertisement. Each SetData overload and
 * SetCash go through Fill, which stores the reward and resets the buttons; Hand then delivers it,
 * once the opening has ended or at once if the popup is already open. Money goes through FlyIn,
 * whose end fades the buttons in, while boosters and balls show them from the start. A watched
 * advertisement runs the same delivery again for the bonus alone, and the receiver's action waits
 * until the closing animation is complete.
 */
#include "screens/rewards/UIPopupRewardEffect.h"

#include "data/controllers/ItemController.h"
#include "data/controllers/UserController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/rewards/UIPopupCashEffect.h"
#include "screens/rewards/UIPopupCoinEffect.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"
#include "util/Tween.h"

namespace {

constexpr float kItemScale = 1.5f;
constexpr float kBallScale = 3;
constexpr float kCashScale = 1.5f;
constexpr float kButtonFadeSeconds = 0.3f;
constexpr bool kRealTime = true;

}  // namespace

REGISTER_COMPONENT(UIPopupRewardEffect, m_transRootUIGem, m_textTitle, m_textCount, m_textReceive, m_textAds,
                   m_imgReward, m_objCoin, m_groupButton, m_btnReceive, m_btnAds, m_objNoAds);

void UIPopupRewardEffect::OnActivate() {
    Base::OnActivate();
    PlayEffectSound(SOUND_EFFECT_TYPE::RewardPopup);
    FollowLanguage(&UIPopupRewardEffect::SetTranslate);
    FollowRewardState(m_objNoAds);
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
    UICash::Under(m_transRootUIGem, ShopButton::Off);
}

void UIPopupRewardEffect::AddButtonEvent() {
    BindWithBackKey(m_btnReceive, &UIPopupRewardEffect::OnClickReceive, Click::Silent);
    Bind(m_btnAds, &UIPopupRewardEffect::OnClickAds);
}

void UIPopupRewardEffect::OnCompleteOpenAniamtion() {
    Base::OnCompleteOpenAniamtion();
    Hand();
}

// Runs once for each reward shown. Balls need nothing here, and the bonus of an advertisement does
// not come this way.
void UIPopupRewardEffect::Hand() {
    if (m_type == REWARD_TYPE::ITEM) Controller::Item::CheckPrevItem();
    if (IsCurrency()) FlyIn(m_rewardCount);
}

void UIPopupRewardEffect::OnCompleteCloseAniamtion() {
    Base::OnCompleteCloseAniamtion();
    Call(m_actionReceive);
}

void UIPopupRewardEffect::SetData(REWARD_TYPE type, int count, int index, int multiple, Action actionOK) {
    switch (type) {
        // The cast picks the booster overload, and only this case uses the index. Balls drop the
        // multiple, so they never offer an advertisement.
        case REWARD_TYPE::ITEM: return SetData(static_cast<ITEM_TYPE>(index), count, multiple, std::move(actionOK));
        case REWARD_TYPE::COIN: return SetData(count, multiple, std::move(actionOK));
        case REWARD_TYPE::BALL: return SetData(count, std::move(actionOK));
        case REWARD_TYPE::CASH: return SetCash(count, multiple, std::move(actionOK));
    }
}

void UIPopupRewardEffect::SetData(ITEM_TYPE type, int count, int multiple, Action actionOK) {
    m_rewardIndex = static_cast<int>(type);
    Fill(REWARD_TYPE::ITEM, count, multiple, std::move(actionOK));
    ShowPicture(SpriteManager::GetItem(type), kItemScale);
}

void UIPopupRewardEffect::SetData(int count, int multiple, Action actionOK) {
    Fill(REWARD_TYPE::COIN, count, multiple, std::move(actionOK));
}

void UIPopupRewardEffect::SetData(int ballCount, Action actionOK) {
    Fill(REWARD_TYPE::BALL, ballCount, 0, std::move(actionOK));
    ShowPicture(SpriteManager::GetBallIcon(0), kBallScale);
}

void UIPopupRewardEffect::SetCash(int count, int multiple, Action actionOK) {
    Fill(REWARD_TYPE::CASH, count, multiple, std::move(actionOK));
    ShowPicture(Sprite::Find("Coins/cash1"), kCashScale);
}

void UIPopupRewardEffect::Fill(REWARD_TYPE type, int count, int multiple, Action actionOK) {
    m_type = type;
    m_rewardCount = count;
    m_multiple = multiple;
    m_actionReceive = std::move(actionOK);

    m_textCount->SetNumber(count);
    m_objCoin->SetActive(type == REWARD_TYPE::COIN);
    m_imgReward->SetActive(type != REWARD_TYPE::COIN);
    // A multiple of 0 or 1 would add nothing, so the offer is hidden.
    m_btnAds->SetActive(multiple > 1);
    // The buttons wait for a fly-in. Without one they are shown outright: the back key may have cut their last fade.
    SetButtonAlpha(IsCurrency() ? 0 : 1);
    SetTranslate();
    // A reward that comes while the popup shows another has no opening to wait for.
    if (IsOpenComplete()) Hand();
}

void UIPopupRewardEffect::ShowPicture(const Sprite* sprite, float scale) {
    m_imgReward->SetSprite(sprite);
    m_imgReward->SetNativeSize();
    m_imgReward->GetNode().SetScale(scale);
}

void UIPopupRewardEffect::SetTranslate() {
    SetLabel(m_textTitle, "Normal25");
    SetLabel(m_textReceive, "Normal09");
    SetWords(m_textAds, Format("{0} x{1}", Translate("Normal73"), m_multiple));
}

void UIPopupRewardEffect::SetButtonAlpha(float alpha) {
    m_groupButton->SetAlpha(Clamp01(alpha));
    // The buttons take taps only at full alpha: halfway through the fade, at 0.5, they are visible
    // but do not react yet.
    m_groupButton->SetInteractable(alpha >= 1);
}

// Callers check IsCurrency first, so whatever is not coins here is cash. The amount must be
// pending before the call, since the fly-in only moves what is pending.
void UIPopupRewardEffect::FlyIn(int count) {
    const Action onComplete = Callback(&UIPopupRewardEffect::OnCompleteCoinEffect);
    if (m_type == REWARD_TYPE::COIN) {
        OpenPopup<UIPopupCoinEffect>(count, onComplete);
    } else {
        OpenPopup<UIPopupCashEffect>(count, onComplete);
    }
}

void UIPopupRewardEffect::OnCompleteCoinEffect() {
    Start(Util::Tween::TweenFloat(0, 1, kButtonFadeSeconds, kRealTime, {}, {},
                                  Callback(&UIPopupRewardEffect::SetButtonAlpha)));
}

void UIPopupRewardEffect::OnClickAds() {
    // Cleared before each showing, so that PlaySoundAfterAds waits for this advertisement to close
    // and not for an earlier one.
    m_isCloseRewardAds = false;
    RewardedOffer::Show(Callback(&UIPopupRewardEffect::CallbackCompleteAds),
                        Callback([this] { m_isCloseRewardAds = true; }));
}

// The reward comes in the frame after the advertisement has closed, and a tap before then shows a second one: that
// one doubles nothing.
void UIPopupRewardEffect::CallbackCompleteAds() {
    if (m_multiple <= 1) return;
    // Hides the whole group while the bonus is on its way. The advertisement button is switched
    // off by itself as well, so that it stays away when the group fades back in.
    SetButtonAlpha(0);
    m_btnAds->SetActive(false);
    Start(PlaySoundAfterAds());
    RewardedOffer::Record(BrisvaneDefineKey::AD_DOUBLE_REWARD);

    // The reward itself has been handed over already, so only the difference is added: 50 coins at
    // a multiple of 3 give a bonus of 100, which makes 150 in all.
    const int bonus = m_rewardCount * (m_multiple - 1);
    // Marks the offer as used, so that a second advertisement's reward returns at the top. The
    // bonus has to be worked out before this.
    m_multiple = 0;
    if (IsCurrency()) {
        Controller::User::AddPrevReward(m_type, bonus);
        FlyIn(bonus);
    } else {
        Controller::Item::AddItem(m_rewardIndex, bonus);
        // Boosters have no fly-in to call back, so the buttons are brought back directly.
        OnCompleteCoinEffect();
    }
}

Routine UIPopupRewardEffect::PlaySoundAfterAds() {
    // The game is muted until the advertisement has closed.
    co_await Until([this] { return m_isCloseRewardAds; });
    PlayEffectSound(SOUND_EFFECT_TYPE::RewardPopup);
}
