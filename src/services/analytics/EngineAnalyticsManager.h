#pragma once

#include "services/analytics/IAnalytics.h"

/// The back-end of the custom-event service, which hears only of check-ins.
class EngineAnalyticsManager final : public IAnalytics {
public:
    void DailyBonus(int day) override;
};
