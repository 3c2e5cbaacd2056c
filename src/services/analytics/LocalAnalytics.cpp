/*
 * Implements the four service interfaces on top of AnalyticsJournal, each with a journal of its
 * own. The accessors at the end return one shared object per service, so its flags and listener
 * last between calls. SetFault stores one shared value, which the mobile and attribution services
 * read when they answer, to play out a failed start.
 */
#include "services/analytics/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsServices.h"

using LocalAnalytics::Fault;

namespace {

class LocalMobileAnalytics : public Component, public IMobileAnalyticsService {
public:
    void CheckAndFixDependencies(std::function<void(const std::string&)> onAnswer) override {
        // Later makes the answer come after this call has returned, as the interface promises. The
        // fault is read only then, so one set in between still counts.
        Later(0, [=] { onAnswer(Singleton<Fault>() == Fault::MissingDependency ? "Missing" : kAvailable); });
    }
    // Like the service it stands for, it collects until it is told not to.
    void SetCollectionEnabled(bool isEnabled) override { m_isCollecting = isEnabled; }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        Json values;
        // If a key occurs twice, the last value wins.
        for (const auto& [key, value] : parameters) values[key] = value;
        if (m_isCollecting) m_journal.Write(name, values);
    }

private:
    AnalyticsJournal m_journal{"mobile"};
    bool m_isCollecting = true;
};

class LocalAttribution : public IAttributionService {
public:
    void Init(const std::string&, const std::string&, IConversionDataListener& listener) override {
        // Only the address is kept, so the listener must outlive this service.
        m_listener = &listener;
    }
    void SetDebugLog(bool isEnabled) override { m_isLogging = isEnabled; }
    void Start() override {
        // Without Init there is nobody to answer.
        if (!m_listener) return;
        if (Singleton<Fault>() == Fault::NoConversionData)
            return m_listener->OnConversionDataFail("No conversion data");
        // The answer comes inside Start, so the listener must be ready for it before the call.
        m_listener->OnConversionDataSuccess(R"({"status":"organic"})");
    }
    void SendEvent(const std::string& name) override { m_journal.Write(name); }
    void WriteLog(const std::string& line) override {
        // Lines written before SetDebugLog has turned logging on are dropped.
        if (m_isLogging) Log::Info("Attribution: {}", line);
    }

private:
    AnalyticsJournal m_journal{"attribution"};
    IConversionDataListener* m_listener = nullptr;
    bool m_isLogging = false;
};

class LocalEngineAnalytics : public IEngineAnalyticsService {
public:
    void CustomEvent(const std::string& name) override { m_journal.Write(name); }

private:
    AnalyticsJournal m_journal{"engine"};
};

class LocalProgression : public IProgressionService {
public:
    // The journal exists only from here on. Resource and progression events that come earlier are
    // dropped without a word.
    void Initialize() override { m_journal.emplace("progression"); }
    void ResourceEvent(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId) override {
        if (!m_journal) return;
        m_journal->Write(flow == Flow::Source ? "source" : "sink",
                         {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
    }
    void ProgressionEvent(Status status, const std::string& name) override {
        // The order must match the Status enum, whose value is the index: Complete is 1 and gives
        // "complete".
        constexpr const char* kStatusNames[] = {"start", "complete", "fail"};
        if (m_journal) m_journal->Write(name, {{"status", kStatusNames[static_cast<int>(status)]}});
    }

private:
    std::optional<AnalyticsJournal> m_journal;
};

}  // namespace

void LocalAnalytics::SetFault(Fault fault) {
    // Set it before the services start, as an answer already given does not change.
    Singleton<Fault>() = fault;
}

IMobileAnalyticsService& AnalyticsServices::Mobile() {
    return Singleton<LocalMobileAnalytics>();
}

IAttributionService& AnalyticsServices::Attribution() {
    return Singleton<LocalAttribution>();
}

IEngineAnalyticsService& AnalyticsServices::Engine() {
    return Singleton<LocalEngineAnalytics>();
}

IProgressionService& AnalyticsServices::Progression() {
    return Singleton<LocalProgression>();
}
