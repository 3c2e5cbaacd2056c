#pragma once

#include "services/analytics/NamedEventAnalytics.h"

/// The back-end of the mobile analytics service: the event table, and what each advertisement earned.
class MobileAnalyticsManager final : public NamedEventAnalytics {
public:
    void Init() override;
    void ImpressionSuccessEvent(const ImpressionData* data) override;

    /// Events are sent either way.
    bool m_isInit = false;

private:
    void Send(const std::string& name) override;
};
