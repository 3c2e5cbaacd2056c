#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The four outside analytics services, each as far as the game uses it. None reports a failure to send.

/// Counts named events with parameters, once its dependencies have been checked.
class IMobileAnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static constexpr char kAvailable[] = "Available";

    virtual ~IMobileAnalyticsService() = default;
    /// Answers later, on the main thread, with `kAvailable` or what is wrong.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> onAnswer) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

/// Hears from the attribution service where an installation or a launch came from. The data is JSON.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;
    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Ties named events to where the player came from.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void Init(const std::string& key, const std::string& appleAppID, IConversionDataListener& listener) = 0;
    virtual void SetDebugLog(bool isEnabled) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void WriteLog(const std::string& line) = 0;
};

/// Counts custom events.
class IEngineAnalyticsService {
public:
    virtual ~IEngineAnalyticsService() = default;
    virtual void CustomEvent(const std::string& name) = 0;
};

/// Follows the game's economy and the player's way through the levels.
class IProgressionService {
public:
    enum class Flow { Source, Sink };
    enum class Status { Start, Complete, Fail };

    virtual ~IProgressionService() = default;
    virtual void Initialize() = 0;
    virtual void ResourceEvent(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId) = 0;
    virtual void ProgressionEvent(Status status, const std::string& name) = 0;
};

/// The services of this build.
namespace AnalyticsServices {
IMobileAnalyticsService& Mobile();
IAttributionService& Attribution();
IEngineAnalyticsService& Engine();
IProgressionService& Progression();
}  // namespace AnalyticsServices
