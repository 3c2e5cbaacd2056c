/*
 * Plays up to two reward flights side by side, one for coins and one for cash. Activation puts the
 * two counters in place, SetData fills in the amounts and starts a flight for each amount above
 * zero, and MoveReward swells the icon, flies it to its counter and pays on landing. The flights
 * share a count of those still under way, and the last to land closes the popup.
 */
#include "rescue/popups/UIPopupEventMapReward.h"

#include "data/controllers/UserController.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"
#include "util/Move.h"
#include "util/Tween.h"

REGISTER_COMPONENT(UIPopupEventMapReward, m_transRootCoin, m_objParticleCoin, m_objParticleCash, m_objCoin, m_transCoin,
                   m_textCoin, m_objCash, m_transCash, m_textCash, m_textTitle);

namespace {

constexpr Vec3 kSwollenScale{2};
constexpr Vec3 kFlyingScale{1.5f};
constexpr float kSwellSeconds = 0.3f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kCloseDelay = 0.5f;

}  // namespace

void UIPopupEventMapReward::OnActivate() {
    Base::OnActivate();
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal25"); });
    // SetData asks these counters for their icons as targets, so the popup has to be activated
    // before SetData is called.
    m_uiGem = UIGem::Under(m_transRootCoin, ShopButton::On);
    m_uiCash = UICash::Under(m_transRootCoin, ShopButton::On);
}

void UIPopupEventMapReward::SetData(int coin, int cash) {
    m_objCoin->SetActive(coin > 0);
    m_objCash->SetActive(cash > 0);
    m_textCoin->SetText(Format("+{0}", coin));
    m_textCash->SetText(Format("+{0}", cash));
    m_objParticleCoin->SetActive(false);
    m_objParticleCash->SetActive(false);

    // Closing is left to the last flight, so with both amounts at zero no flight would start and
    // nothing here would close the popup.
    m_moveCount = 0;
    if (coin > 0) {
        Start(MoveReward({m_transCoin, m_uiGem->GetGemIconTrans(), m_objParticleCoin, SOUND_EFFECT_TYPE::gold,
                          Controller::User::AddCoinByPrevCoin}));
    }
    if (cash > 0) {
        Start(MoveReward({m_transCash, m_uiCash->GetTransCashIcon(), m_objParticleCash, SOUND_EFFECT_TYPE::spy_cash,
                          Controller::User::AddCashByPrevCash}));
    }
}

Routine UIPopupEventMapReward::MoveReward(Flight flight) {
    // Both flights are counted long before either lands, since each needs 0.3 + 0.15 + 0.5 = 0.95
    // seconds to get there.
    ++m_moveCount;
    Node* icon = flight.icon;
    icon->SetActive(true);
    icon->SetLocalPosition(Vec3(0));
    icon->SetScale(1);
    co_await Util::Tween::TweenScale(icon, Vec3(1), kSwollenScale, kSwellSeconds);
    co_await Util::Tween::TweenScale(icon, kSwollenScale, kFlyingScale, kSettleSeconds);

    // By now the counters have been laid out.
    const Vec3 target = flight.target->WorldPosition();
    // The icon moves in its parent's space, starting from the zero position set above, so the
    // counter's world position is converted first.
    co_await Util::Move::MoveByTime(icon, Vec3(0), icon->Parent()->ToLocal(target), /*isWorld=*/false, kFlightSeconds,
                                    EASING_TYPE::easeInCubic);
    icon->SetActive(false);
    // Moved before it is switched on, so that the burst starts at the counter and not where it
    // last stood.
    flight.particle->SetWorldPosition(target);
    flight.particle->SetActive(true);
    PlayEffectSound(flight.sound);
    // The payment waits for the landing, so the counter changes as the icon reaches it.
    flight.pay();

    // With two flights the first to land brings the count to 1 and ends here; the second brings it
    // to 0 and goes on to close the popup.
    if (--m_moveCount > 0) co_return;
    co_await Seconds(kCloseDelay);
    UIManager::Instance().ClosePopup(this);
}
