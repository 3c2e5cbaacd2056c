/*
 * Runs the countdown of a full-screen card and decides when it may be closed. `Open` sets the kind
 * and the contents, `OnFrame` adds up the watched time, and `ShowProgress` switches the widgets to
 * match. Both buttons and the back key end in `Dismiss`, which hands the result to the callback
 * given to `Open`.
 */
#include "services/ads/house/HouseAdCard.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/house/HouseTip.h"
#include "shell/translation/TranslateManager.h"

REGISTER_COMPONENT(HouseAdCard, m_tip, m_objWait, m_imgProgress, m_textWait, m_objGift, m_btnSkip, m_textSkip,
                   m_btnClose, m_textClose);

namespace {
/// A stalled window was not being watched.
constexpr float kLongestWatchedFrame = 0.25f;
}  // namespace

void HouseAdCard::OnActivate() {
    Listen(m_btnSkip->m_eventClick, &HouseAdCard::Dismiss);
    Listen(m_btnClose->m_eventClick, &HouseAdCard::Dismiss);
    Listen(Input::m_eventBackKey, [this] {
        Input::TakeBackKey();
        Dismiss();
    });
}

void HouseAdCard::Open(int tip, bool isRewarded, std::function<void(bool)> onClose) {
    m_isRewarded = isRewarded;
    m_onClose = std::move(onClose);
    m_tip->SetTip(tip);
    m_objGift->SetActive(isRewarded);
    SetLabel(m_textSkip, "Ad_Skip");
    SetLabel(m_textClose, isRewarded ? "Ad_Collect" : "Ad_Close");
    // Gives the buttons their right state before the first frame. `m_isRewarded` must be set by
    // now, because the duration depends on it.
    ShowProgress();
}

void HouseAdCard::Dismiss() {
    if (!m_isRewarded && !IsWatched()) return;
    GetNode().Destroy();
    // The callback is taken out before it runs, so a second dismissal cannot report the close
    // again.
    Call(std::exchange(m_onClose, nullptr), IsWatched());
}

void HouseAdCard::OnFrame() {
    // A stall of 2 seconds counts as 0.25, so a rewarded card of 3 seconds needs at least 12
    // frames.
    m_watchedSeconds += std::min(Time::RealDelta(), kLongestWatchedFrame);
    ShowProgress();
}

void HouseAdCard::ShowProgress() {
    m_objWait->SetActive(!IsWatched());
    m_btnSkip->SetActive(m_isRewarded && !IsWatched());
    m_btnClose->SetActive(IsWatched());
    if (IsWatched()) return;
    m_imgProgress->SetFillAmount(m_watchedSeconds / Duration());
    // Rounded up, so the count starts at 3 and never shows 0: with 1.2 seconds watched, 1.8 remain
    // and the label says 2, while the bar stands at 0.4.
    if (m_isRewarded) SetLabel(m_textWait, "Ad_RewardIn", static_cast<int>(std::ceil(Duration() - m_watchedSeconds)));
}
