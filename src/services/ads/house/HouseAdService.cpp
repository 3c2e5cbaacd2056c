/*
 * Plays the part of a mediation service with cards made from the game's tips. Loads answer through
 * the format's event from a `Later` callback, and `m_fault` decides whether they succeed. Both
 * full-screen formats go through `OpenCard`, which allows one card at a time and reports its
 * opening, its impression and its closing. Banners and cards draw their tips from one shared
 * counter.
 */
#include "services/ads/house/HouseAdService.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "services/ads/house/HouseAdCard.h"
#include "services/ads/house/HouseTip.h"

REGISTER_COMPONENT(HouseAdService);

namespace {

constexpr int kNoFillCode = 1;
constexpr int kCannotShowCode = 2;
/// How long a rewarded card that failed to show takes to be offered again.
constexpr float kRestockSeconds = 10;

}  // namespace

HouseAdService& HouseAdService::Instance() {
    return Singleton<HouseAdService>();
}

void HouseAdService::SetFault(Fault fault) {
    // Only a real change is reported. Of the faults, NoFill alone makes the rewarded format
    // unavailable; ShowFails still reports it as available.
    if (std::exchange(m_fault, fault) != fault) ReportAvailability();
}

void HouseAdService::StartService(const std::string& appKey) {
    m_appKey = appKey;
    // Each run starts at another tip, without drawing on the game's random numbers.
    m_tipsShown = Calendar::Now().Local().second;
    Later(0, [this] {
        if (m_fault == Fault::NeverStarts) return;
        m_eventStarted.Raise();
        ReportAvailability();
    });
}

void HouseAdService::ValidateIntegration() {
    Log::Info("{} started with the key {}; it needs no network", kPlatformName, m_appKey);
}

void HouseAdService::LoadBanner() {
    Later(0, [this] {
        // The banner goes up before the report, so a listener that hides it on hearing of the load
        // has the last word.
        if (HasFill()) DisplayBanner();
        m_eventBanner.Raise(LoadReport());
    });
}

void HouseAdService::DisplayBanner() {
    // A banner that is already up is kept and just moves on to the next tip.
    if (!m_banner) m_banner = Instantiate<HouseTip>("HouseAdBanner", &GetNode());
    if (m_banner) m_banner->SetTip(NextTip());
}

void HouseAdService::HideBanner() {
    Destroy(m_banner);
}

bool HouseAdService::IsBannerUp() const {
    return m_banner != nullptr;
}

void HouseAdService::LoadInterstitial() {
    Later(0, [this] {
        m_hasInterstitial = HasFill();
        m_eventInterstitial.Raise(LoadReport());
    });
}

void HouseAdService::ShowInterstitial() {
    // Used up even if the card then fails to open; another needs a new `LoadInterstitial`.
    m_hasInterstitial = false;
    OpenCard(/*isRewarded=*/false);
}

void HouseAdService::ShowRewarded() {
    // Rewarded cards have no load call, so after a failure this later report is what offers them
    // again.
    if (!OpenCard(/*isRewarded=*/true)) Later(kRestockSeconds, [this] { ReportAvailability(); });
}

void HouseAdService::Dismiss() {
    if (m_card) m_card->Dismiss();
}

AdReport HouseAdService::LoadReport() const {
    if (HasFill()) return {AdEvent::Ready};
    return {.event = AdEvent::LoadFailed, .errorCode = kNoFillCode, .description = "No card to show"};
}

void HouseAdService::ReportAvailability() {
    m_eventRewarded.Raise({.event = AdEvent::AvailabilityChanged, .isAvailable = HasFill()});
}

int HouseAdService::NextTip() {
    return m_tipsShown++ % HouseTip::kCount;
}

bool HouseAdService::OpenCard(bool isRewarded) {
    Event<const AdReport&>& reports = isRewarded ? m_eventRewarded : m_eventInterstitial;
    // Any fault prevents a card, not just ShowFails, and so does a card that is still up.
    HouseAdCard* card = m_fault == Fault::None && !m_card ? Instantiate<HouseAdCard>(&GetNode()) : nullptr;
    if (!card) {
        reports.Raise({.event = AdEvent::ShowFailed, .errorCode = kCannotShowCode, .description = "Cannot be shown"});
        return false;
    }

    m_card = card;
    // `reports` refers to a member event, not to a local, so the callback can still use it after
    // this method has returned. `Rewarded` goes out before `Closed`, and a skipped card sends
    // `Closed` alone.
    card->Open(NextTip(), isRewarded, [&reports, isRewarded](bool isWatched) {
        Application::SetCovered(false);
        // Reported only now, so that what the game makes of the reward does not play out behind the card.
        if (isRewarded && isWatched) reports.Raise({AdEvent::Rewarded});
        reports.Raise({AdEvent::Closed});
    });
    Application::SetCovered(true);
    reports.Raise({AdEvent::Opened});

    const ImpressionData impression{"house", isRewarded ? "rewarded" : "interstitial", "tip"};
    // Listeners get a pointer to a local, which is gone once this method returns; they must copy
    // what they want to keep.
    m_eventImpression.Raise(&impression);
    return true;
}
