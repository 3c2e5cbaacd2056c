#include "services/ads/house/HouseAdService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"

REGISTER_COMPONENT(HouseAdService);

namespace {

constexpr int kNoFillCode = 1;
constexpr int kCannotShowCode = 2;
/// How long a rewarded card that failed to show takes to be offered again.
constexpr float kRestockSeconds = 10;
/// A stalled or minimised window was not being watched.
constexpr float kLongestWatchedFrame = 0.25f;

}  // namespace

HouseAdService& HouseAdService::Instance() {
    return Singleton<HouseAdService>();
}

void HouseAdService::SetFault(Fault fault) {
    m_fault = fault;
    ReportAvailability();
}

void HouseAdService::StartService(const std::string& appKey) {
    m_appKey = appKey;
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
        if (HasFill()) DisplayBanner();
        m_eventBanner.Raise(LoadReport());
    });
}

void HouseAdService::DisplayBanner() {
    m_isBannerUp = true;
}

void HouseAdService::HideBanner() {
    m_isBannerUp = false;
}

void HouseAdService::LoadInterstitial() {
    Later(0, [this] {
        m_hasInterstitial = HasFill();
        m_eventInterstitial.Raise(LoadReport());
    });
}

void HouseAdService::ShowInterstitial() {
    m_hasInterstitial = false;
    if (OpenCard(Format::Interstitial, kInterstitialSeconds)) ReportImpression("interstitial");
}

void HouseAdService::ShowRewarded() {
    if (OpenCard(Format::Rewarded, kRewardSeconds)) return ReportImpression("rewarded");
    Later(kRestockSeconds, [this] { ReportAvailability(); });
}

void HouseAdService::Dismiss() {
    const bool isWatched = m_secondsLeft <= 0;
    if (!IsCardUp() || (m_format == Format::Interstitial && !isWatched)) return;

    // The reward is reported only now, so that what the game makes of it does not play out behind the card.
    const Format format = std::exchange(m_format, Format::None);
    Application::SetCovered(false);
    if (format == Format::Rewarded && isWatched) m_eventRewarded.Raise({AdEvent::Rewarded});
    ReportsOf(format).Raise({AdEvent::Closed});
}

void HouseAdService::OnFrame() {
    if (IsCardUp()) m_secondsLeft = std::max(0.f, m_secondsLeft - std::min(Time::RealDelta(), kLongestWatchedFrame));
}

AdReport HouseAdService::LoadReport() const {
    if (HasFill()) return {AdEvent::Ready};
    return {.event = AdEvent::LoadFailed, .errorCode = kNoFillCode, .description = "No card to show"};
}

void HouseAdService::ReportAvailability() {
    m_eventRewarded.Raise({.event = AdEvent::AvailabilityChanged, .isAvailable = HasFill()});
}

void HouseAdService::ReportImpression(const std::string& unit) {
    const ImpressionData impression{.adNetwork = "house", .adUnit = unit, .instanceName = "tip"};
    m_eventImpression.Raise(&impression);
}

Event<const AdReport&>& HouseAdService::ReportsOf(Format format) {
    return format == Format::Rewarded ? m_eventRewarded : m_eventInterstitial;
}

bool HouseAdService::OpenCard(Format format, float seconds) {
    if (m_fault != Fault::None || IsCardUp()) {
        ReportsOf(format).Raise(
            {.event = AdEvent::ShowFailed, .errorCode = kCannotShowCode, .description = "The card cannot be shown"});
        return false;
    }
    m_format = format;
    m_secondsLeft = seconds;
    Application::SetCovered(true);
    ReportsOf(format).Raise({AdEvent::Opened});
    return true;
}
