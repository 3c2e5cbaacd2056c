/*
 * Passes plain event names and advertisement earnings to the mobile service. Init turns collection
 * on, and runs only after the dependency check has succeeded.
 */
#include "services/analytics/MobileAnalyticsManager.h"

#include "engine/platform/Device.h"
#include "services/ads/mediation/IMediationService.h"
#include "services/analytics/AnalyticsServices.h"

void MobileAnalyticsManager::Init() {
    AnalyticsServices::Mobile().SetCollectionEnabled(true);
    m_isInit = true;
}

void MobileAnalyticsManager::ImpressionSuccessEvent(const ImpressionData* data) {
    // The data may be absent, and there is then nothing to report.
    if (!data) return;
    // Unknown revenue is sent as an empty value, which keeps it apart from an impression that
    // earned zero. The platform and the currency are the same for every impression.
    AnalyticsServices::Mobile().LogEvent("ad_impression",
                                         {{"ad_platform", std::string(IMediationService::kPlatformName)},
                                          {"ad_source", data->adNetwork},
                                          {"ad_unit_name", data->adUnit},
                                          {"ad_format", data->instanceName},
                                          {"currency", "USD"},
                                          {"value", data->revenue ? Device::FormatNumber(*data->revenue) : ""}});
}

void MobileAnalyticsManager::Send(const std::string& name) {
    AnalyticsServices::Mobile().LogEvent(name, {});
}
