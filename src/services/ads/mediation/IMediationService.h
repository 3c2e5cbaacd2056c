#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/core/Event.h"
#include "services/ads/ImpressionData.h"

/// What can happen to an advertisement. Each format reports only some of these.
BOOST_DEFINE_ENUM_CLASS(AdEvent, Ready, LoadFailed, AvailabilityChanged, ShowSucceeded, ShowFailed, Opened, Started,
                        Clicked, Ended, Rewarded, Closed, LeftApplication, ScreenPresented, ScreenDismissed)

/// One report of the mediation service.
struct AdReport {
    AdEvent event;
    /// With AvailabilityChanged.
    bool isAvailable = false;
    /// With the two failures.
    int errorCode = 0;
    std::string description;
    /// Set when the report is about a single network's instance rather than the format.
    std::string instanceId;
};

/// The outside service that supplies advertisements. It reports on the main thread, perhaps from inside a call.
class IMediationService {
public:
    static constexpr std::string_view kPlatformName = "HouseAds";

    virtual ~IMediationService() = default;

    virtual void StartService(const std::string& appKey) = 0;
    /// Logs what it finds.
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool isPause) = 0;

    /// A banner of the standard size, at the top of the screen. It shows once loaded, unless it is hidden.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// The service keeps one loaded by itself.
    virtual void ShowRewarded() = 0;

    Event<> m_eventStarted;
    Event<const ImpressionData*> m_eventImpression;
    Event<const AdReport&> m_eventBanner;
    Event<const AdReport&> m_eventInterstitial;
    Event<const AdReport&> m_eventRewarded;
};
