/*
 * Joins both directions of the attribution service in one object. Events go out through Send,
 * which the event table in NamedEventAnalytics calls with finished names. Answers come in through
 * the listener methods, which change no state. Init gives the service a reference to this object,
 * so it must live as long as the service may answer.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/NamedEventAnalytics.h"

/// The back-end of the attribution service: the event table and the first run. What it hears back is only logged.
class AttributionManager final : public Component, public IConversionDataListener, public NamedEventAnalytics {
    COMPONENT(AttributionManager, Component)

public:
    enum class ATTRIBUTION_AD_TYPE { BANNER, INTERSTITIAL, REWARD, NATIVE };

    static AttributionManager& Instance();

    void Init() override;
    void FirstOpen() override { Send("first_open"); }

    void OnConversionDataSuccess(const std::string& data) override { WriteLog("conversion data", data); }
    void OnConversionDataFail(const std::string& error) override { WriteLog("conversion data failed", error); }
    void OnAppOpenAttribution(const std::string& data) override { WriteLog("app-open data", data); }
    void OnAppOpenAttributionFailure(const std::string& error) override { WriteLog("app-open data failed", error); }

private:
    void Send(const std::string& name) override;
    static void WriteLog(const std::string& what, const std::string& text);
};
