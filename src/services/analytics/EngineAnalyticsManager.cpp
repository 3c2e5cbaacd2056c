/*
 * Takes its names from NamedEventAnalytics, so day 3 sends checkin_bonous and checkin_03 as two
 * custom events.
 */
#include "services/analytics/EngineAnalyticsManager.h"

#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/NamedEventAnalytics.h"

void EngineAnalyticsManager::DailyBonus(int day) {
    for (const std::string& name : NamedEventAnalytics::GetDailyBonusNames(day)) {
        AnalyticsServices::Engine().CustomEvent(name);
    }
}
