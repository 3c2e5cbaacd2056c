/*
 * Runs a prize wheel with a free spin and one for an advertisement. The controller draws the slot,
 * PlayRoulette turns the wheel to it, and OnCompleteRoulette opens the reward, after which SetData
 * shows the next spin. Idling and spin share m_turning, so one takes the other's place. m_isSwing
 * is true from the start of a spin to its end and makes the spin and close buttons do nothing.
 */
#include "screens/daily/UIPopupRoulette.h"

#include "data/controllers/LuckyWheelController.h"
#include "data/views/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "screens/daily/UIRouletteSlot.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"
#include "util/Tween.h"

namespace {

constexpr float kTurn = 360;
constexpr float kIdleTurnSeconds = 10;
constexpr float kSpinTurns = 6;
constexpr float kSpinSeconds = 3;
/// How far from the middle of its slot the wheel may come to rest, in degrees.
constexpr float kRestSpread = 15;

}  // namespace

REGISTER_COMPONENT(UIPopupRoulette, m_transRootUIGem, m_textTitle, m_imgRoulettePad, m_animPointer, m_textRemainTime,
                   m_btnFreeSwing, m_textFreeSwing, m_btnAdsSwing, m_textAdsSwing, m_objNoAds, m_btnClose, m_textClose,
                   m_spriteFreePad, m_spriteAdsPad, m_aniCurveRoulette);

void UIPopupRoulette::OnActivate() {
    Base::OnActivate();
    // A spin cut short by deactivation would leave this true, and then neither spinning nor
    // closing would work.
    m_isSwing = false;
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
    UICash::Under(m_transRootUIGem, ShopButton::Off);
    SetData();
    FollowRewardState(m_objNoAds);
    FollowLanguage(&UIPopupRoulette::SetTranslate);
}

void UIPopupRoulette::AddButtonEvent() {
    Bind(m_btnFreeSwing, &UIPopupRoulette::OnClickFreeSwing);
    Bind(m_btnAdsSwing, &UIPopupRoulette::OnClickAdsSwing);
    Bind(m_btnClose, &UIPopupRoulette::OnClickClose, Click::Silent);
    BindBackKey(&UIPopupRoulette::OnClickClose, Click::Silent);
}

void UIPopupRoulette::OnDeactivate() {
    Base::OnDeactivate();
    Controller::LuckyWheel::SetLuckyWheelAlert(false);
}

void UIPopupRoulette::SetTranslate() {
    SetLabel(m_textTitle, "Normal210");
    SetLabel(m_textClose, "Normal202");
    SetLabel(m_textFreeSwing, "Normal201");
    SetLabel(m_textAdsSwing, "Normal203");
}

void UIPopupRoulette::SetData() {
    const bool isFree = Data::User::Saved().isEnableLuckyWheelFree;
    // The free spin goes first, and the advertisement button stays hidden until it is used. With
    // both used up, the advertisement face stays on show without a button.
    if (isFree) {
        SetFace(m_spriteFreePad, Data::LuckyWheel::luckyWheelFreeDatas);
    } else {
        SetFace(m_spriteAdsPad, Data::LuckyWheel::luckyWheelAdsDatas);
    }
    m_btnFreeSwing->SetActive(isFree);
    m_btnAdsSwing->SetActive(!isFree && Data::User::Saved().isEnableLuckyWheelAds);
    PlayIdle();
    m_imgRoulettePad->GetNode().SetAngle(0);
}

void UIPopupRoulette::SetFace(const Sprite* sprite, const std::vector<LuckyWheelData>& slots) {
    m_imgRoulettePad->SetSprite(sprite);
    ShowRows(m_arraySlots, &m_imgRoulettePad->GetNode(), slots);
    // The two faces share these widgets, so those beyond the current list are hidden: with 8
    // widgets and 6 slots, 6 and 7 go off.
    for (size_t i = 0; i < m_arraySlots.size(); ++i) m_arraySlots[i]->SetActive(i < slots.size());
}

// A spin is refused during another, because midnight may hand out new ones at any moment.
void UIPopupRoulette::OnClickFreeSwing() {
    if (m_isSwing || !Data::User::Saved().isEnableLuckyWheelFree) return;
    PlayRoulette(Controller::LuckyWheel::GetFreeReward());
}

void UIPopupRoulette::OnClickAdsSwing() {
    if (m_isSwing || !Data::User::Saved().isEnableLuckyWheelAds) return;
    OfferReward(BrisvaneDefineKey::AD_ROULETTE, &UIPopupRoulette::CallbackCompleteAds);
}

void UIPopupRoulette::CallbackCompleteAds() {
    PlayRoulette(Controller::LuckyWheel::GetAdsReward());
}

void UIPopupRoulette::OnClickClose() {
    if (m_isSwing) return;
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

// Passes itself as the completion, so it repeats until m_turning gets another turn. A turn ends at
// -360, which looks like the 0 the next one starts from, so there is no jump.
void UIPopupRoulette::PlayIdle() {
    const auto setAngle = [this](float angle) { m_imgRoulettePad->GetNode().SetAngle(angle); };
    Restart(m_turning,
            Util::Tween::TweenFloat(0, -kTurn, kIdleTurnSeconds, setAngle, Callback(&UIPopupRoulette::PlayIdle)));
}

void UIPopupRoulette::PlayRoulette(const LuckyWheelData* slot) {
    // No slot was drawn, so the view is set again and m_isSwing stays false.
    if (!slot) return SetData();

    m_isSwing = true;
    m_tickAngle = 0;
    const float angle = m_imgRoulettePad->GetNode().Angle();
    // Brings the angle into 0 up to 360 without moving the picture: -90 becomes 270. For a slot
    // whose wheel angle is 90, the target is then 90 - 2160 = -2070, give or take 15, a fall of
    // about 2340 degrees.
    const float from = angle - kTurn * std::floor(angle / kTurn);
    const float to =
        UIRouletteSlot::WheelAngleOf(*slot) - kSpinTurns * kTurn + Random::Range(-kRestSpread, kRestSpread);
    const Action onComplete = [this, won = *slot] { OnCompleteRoulette(won); };
    Restart(m_turning, Util::Tween::TweenFloat(from, to, kSpinSeconds, /*isUnscaleTime=*/false, m_aniCurveRoulette,
                                               onComplete, Callback(&UIPopupRoulette::TurnTo)));
}

void UIPopupRoulette::TurnTo(float angle) {
    // Angles fall during a spin, so the first tick comes below 0 and the next one kDegrees lower.
    // At most one tick is played per call, even if the wheel passes several slots in it.
    if (angle < m_tickAngle) {
        PlayEffectSound(SOUND_EFFECT_TYPE::spin_single);
        m_animPointer->Play("Tick");
        m_tickAngle -= UIRouletteSlot::kDegrees;
    }
    m_imgRoulettePad->GetNode().SetAngle(angle);
}

void UIPopupRoulette::OnCompleteRoulette(const LuckyWheelData& slot) {
    m_isSwing = false;
    PlayEffectSound(SOUND_EFFECT_TYPE::spin_success);
    // SetData waits for the reward popup's callback, so the wheel rests on the won slot until
    // then.
    OpenPopup<UIPopupRewardEffect>(slot.type, slot.count, 0, 0, Callback(&UIPopupRoulette::SetData));
}
