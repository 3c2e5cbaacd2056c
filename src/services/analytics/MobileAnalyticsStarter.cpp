/*
 * Asks for the dependency check and returns; the answer arrives later on the main thread and
 * decides whether the back-end starts. A failure is only logged, with no new try.
 */
#include "services/analytics/MobileAnalyticsStarter.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsServices.h"

void MobileAnalyticsStarter::Init() {
    AnalyticsServices::Mobile().CheckAndFixDependencies([](const std::string& status) {
        if (status == IMobileAnalyticsService::kAvailable) {
            AnalyticsManager::Instance().InitMobileAnalytics();
        } else {
            Log::Error("The mobile analytics service lacks a dependency: {}", status);
        }
    });
}
