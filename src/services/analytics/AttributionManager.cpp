/*
 * Sets up the attribution service from the SDK settings, then forwards event names and log lines
 * to it. The service is looked up on each call, so no pointer to it is kept here.
 */
#include "services/analytics/AttributionManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"
#include "services/native/SDKSettings.h"

REGISTER_COMPONENT(AttributionManager);

AttributionManager& AttributionManager::Instance() {
    return Singleton<AttributionManager>();
}

void AttributionManager::Init() {
    const SDKSettings settings = SDKSettings::Load();
    IAttributionService& service = AnalyticsServices::Attribution();
    service.Init(settings.GetAttributionKey(), settings.GetAppleAppID(), *this);
    // Set before Start, because the service may answer during that call and the answer goes to its
    // log.
    service.SetDebugLog(settings.GetIsEnableLog());
    service.Start();
}

void AttributionManager::Send(const std::string& name) {
    AnalyticsServices::Attribution().SendEvent(name);
}

void AttributionManager::WriteLog(const std::string& what, const std::string& text) {
    AnalyticsServices::Attribution().WriteLog(what + ": " + text);
}
