#include "stage/hud/UIPopupContinue.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/LevelController.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "screens/levels/UIPopupResult.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/PopupWaits.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"
#include "shell/ui/UIPopupNotice.h"
#include "stage/hud/Purchase.h"

namespace {

constexpr float kTimerWidth = 480;
constexpr float kAfterAdsSeconds = 1;

/// Nothing once every continue for coins has been taken.
std::optional<int> GemPrice() {
    using namespace Data::Ingame;
    if (continueGemCount >= std::ssize(arrayContinueGem)) return std::nullopt;
    return arrayContinueGem[continueGemCount];
}

void ContinueLevel(bool isAds) {
    Controller::Ingame::Continue(isAds);
    Controller::Ingame::ChangeState(GAME_STATE::RETRY);
}

}  // namespace

REGISTER_COMPONENT(UIPopupContinue, m_maxTimer, m_transRootGem, m_textTitle, m_textExplain, m_textCountDown,
                   m_rectTimerValue, m_btnClose, m_btnGem, m_textGemCount, m_btnAds, m_textContinue, m_objNoAds);

void UIPopupContinue::OnActivate() {
    Base::OnActivate();
    PlayEffectSound(SOUND_EFFECT_TYPE::death_continue);
    FollowLanguage(&UIPopupContinue::SetTranslate);
    FollowRewardState(m_objNoAds);
    Listen(AdManager::Instance().m_eventChangeRewardState, &UIPopupContinue::ChangeAdsState);
    UIGem::Under(m_transRootGem, ShopButton::On);

    const std::optional<int> price = GemPrice();
    m_btnGem->SetActive(price.has_value());
    if (price) m_textGemCount->SetNumber(*price);
    m_btnAds->SetActive(Data::Ingame::isEnableContinueAds);
    m_isShowAds = false;
    m_coroutineTimer = Start(CountDown());
}

void UIPopupContinue::AddButtonEvent() {
    BindWithBackKey(m_btnClose, &UIPopupContinue::OnClickClose);
    Bind(m_btnGem, &UIPopupContinue::OnClickContinueGem);
    Bind(m_btnAds, &UIPopupContinue::OnClickContinueAds, Click::Silent);
}

void UIPopupContinue::SetTranslate() {
    SetLabel(m_textTitle, "Normal79");
    SetLabel(m_textExplain, "Normal19");
    SetLabel(m_textContinue, "Normal20");
}

// An advertisement that fails to show reports no close. All that it tells is that none is ready any more.
void UIPopupContinue::ChangeAdsState(REWARD_AD_STATE state) {
    if (state != REWARD_AD_STATE::LOAD_SUCCESS && !Application::IsInBackground()) m_isShowAds = false;
}

// Every ending comes through here, so the countdown cannot add a second one while the popup closes.
void UIPopupContinue::Close() {
    StopTimer();
    Base::Close();
}

Routine UIPopupContinue::CountDown() {
    for (float t = 0; t < m_maxTimer;) {
        if (!m_isShowAds) {
            m_textCountDown->SetNumber(static_cast<int>(m_maxTimer - t));
            t += Time::Delta();
            m_rectTimerValue->SetWidth(kTimerWidth * std::max(0.f, 1 - t / m_maxTimer));
        }
        co_await NextFrame();
    }
    // An advertisement begun in the very last frame may still save the level.
    co_await Until([this] { return !m_isShowAds; });
    m_rectTimerValue->SetWidth(kTimerWidth);
    // The notice that there is no advertisement would otherwise outlast the level.
    CloseIfOpen<UIPopupNotice>();
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
    OnClickClose();
}

void UIPopupContinue::OnClickClose() {
    Close();
    OpenPopup<UIPopupResult>();
    Controller::Level::SetEnableAdsSplash(true);
    Controller::Level::FailLevel();
}

void UIPopupContinue::OnClickContinueGem() {
    if (!Purchase::Pay(*GemPrice())) return;
    Close();
    ContinueLevel(/*isAds=*/false);
    AnalyticsManager::Instance().Continue(/*isAds=*/false);
    RewardedOffer::RecordInLevel(BrisvaneDefineKey::CONTINUE_COIN);
}

void UIPopupContinue::OnClickContinueAds() {
    // Set beforehand, for the advertisement may fail at once.
    m_isShowAds = RewardedOffer::IsReady();
    RewardedOffer::Show(Callback(&UIPopupContinue::CallbackCompleteAds), Callback([this] { m_isShowAds = false; }));
}

void UIPopupContinue::CallbackCompleteAds() {
    if (!IsOpenComplete()) return;
    Close();
    AnalyticsManager::Instance().Continue(/*isAds=*/true);
    RewardedOffer::RecordInLevel(BrisvaneDefineKey::CONTINUE_AD);
    RewardedOffer::RecordInLevel(BrisvaneDefineKey::AD_CONTINUE);
    Later(kAfterAdsSeconds, [this] { WaitAdsComplete(); });
}

void UIPopupContinue::WaitAdsComplete() {
    // The player may have left the level through the pause menu meanwhile.
    if (Data::Ingame::m_state == GAME_STATE::DIE) ContinueLevel(/*isAds=*/true);
}
