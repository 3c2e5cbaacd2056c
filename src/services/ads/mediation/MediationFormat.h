#pragma once

#include "services/ads/IAdsManager.h"
#include "services/ads/mediation/IMediationService.h"

/// What the three formats' state machines share: hearing the service's reports, and logging them.
class MediationFormat {
public:
    virtual ~MediationFormat() = default;

protected:
    MediationFormat(IMediationService& service, Event<const AdReport&>& reports, std::string_view name)
        : m_service(service), m_reports(reports), m_name(name) {}

    /// Passes the reports about the format as a whole to `OnReport`.
    void ListenToService();
    /// If the settings ask for it, writes a line for every report.
    void SetLog();
    virtual void OnReport(const AdReport& report) = 0;

    IMediationService& m_service;

private:
    void WriteLog(const AdReport& report) const;

    Event<const AdReport&>& m_reports;
    std::string_view m_name;
    Subscription m_listener;
    Subscription m_logger;
};
