/*
 * Launches a reward's icons one by one towards a counter and hands each one's share to the
 * subclass as it lands. SetData starts ShowGetEffect, which launches the icons, waits until
 * m_effectCount is back at zero, settles the rest, lingers, hides everything, calls back and
 * closes the popup. Launch and Land keep that count between them, while the subclass supplies the
 * target, the sound and the transfers.
 */
#include "screens/rewards/CurrencyFlyIn.h"

#include "engine/core/Random.h"
#include "engine/ui/RowLayout.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr float kLaunchGapSeconds = 0.05f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kLingerSeconds = 0.6f;
constexpr float kStartSpreadX = 250;
constexpr float kStartSpreadY = 100;
constexpr float kStartScale = 1.2f;
constexpr float kEndScale = 0.7f;
constexpr bool kInWorld = false;
constexpr bool kRealTime = true;

}  // namespace

REGISTER_COMPONENT(CurrencyFlyIn, m_transRootUIGem, m_transRootGemEffect, m_objArriveParticle, m_arrayImgEffectGems,
                   m_curveGemEffectAlpha);

void CurrencyFlyIn::OnActivate() {
    m_uiGem = UIGem::Under(m_transRootUIGem, ShopButton::Off);
    m_uiCash = UICash::Under(m_transRootUIGem, ShopButton::Off);
    // The icons take aim in this very frame, before its layout.
    if (auto* row = m_transRootUIGem->Get<RowLayout>()) row->Arrange();
}

void CurrencyFlyIn::SetData(int gemCount, Action onComplete) {
    // Flights of an earlier run must end first, or they would land in the new one and upset its
    // count.
    StopRoutines();
    HideAll();
    Start(ShowGetEffect(gemCount, std::move(onComplete)));
}

Routine CurrencyFlyIn::ShowGetEffect(int gemCount, Action onComplete) {
    m_effectCount = 0;
    const Vec2 target = m_transRootGemEffect->ToLocal(TargetIcon().WorldPosition());
    m_objArriveParticle->SetLocalPosition(target);

    for (Image* icon : m_arrayImgEffectGems) {
        // The division drops the remainder: 50 over 8 icons gives 6 each, 48 in all, and MoveRest
        // settles the last 2. An amount smaller than the number of icons gives shares of 0.
        Launch(icon, target, gemCount / static_cast<int>(m_arrayImgEffectGems.size()));
        co_await RealSeconds(kLaunchGapSeconds);
    }
    co_await Until([this] { return m_effectCount == 0; });
    MoveRest();

    co_await RealSeconds(kLingerSeconds);
    HideAll();
    Call(onComplete);
    UIManager::Instance().ClosePopup(this);
}

void CurrencyFlyIn::Launch(Image* icon, Vec2 target, int share) {
    ++m_effectCount;
    icon->SetActive(true);

    RandomGenerator& random = Random::Cosmetic();
    const Vec3 start{random.Range(-kStartSpreadX, kStartSpreadX), random.Range(-kStartSpreadY, kStartSpreadY), 0};
    const auto land = [this, icon, share] { Land(icon, share); };
    Start(Util::Move::MoveByTime(&icon->GetNode(), start, Vec3(target, 0), kInWorld, kFlightSeconds,
                                 EASING_TYPE::easeInQuad, land, kRealTime));
    Start(Util::Tween::TweenFloat(0, 1, kFlightSeconds, kRealTime, {}, {}, [this, icon](float progress) {
        icon->GetNode().SetScale(Lerp(kStartScale, kEndScale, progress));
        icon->SetAlpha(m_curveGemEffectAlpha.Evaluate(progress));
    }));
}

void CurrencyFlyIn::Land(const Image* icon, int share) {
    --m_effectCount;
    MoveShare(share);
    // Flights take equally long, so the icon launched last also lands last, and the sound and the
    // particle come once per run.
    if (icon != m_arrayImgEffectGems.back()) return;
    PlayEffectSound(ArrivalSound());
    m_objArriveParticle->SetActive(true);
}

void CurrencyFlyIn::HideAll() {
    for (Image* icon : m_arrayImgEffectGems) icon->SetActive(false);
    m_objArriveParticle->SetActive(false);
}
