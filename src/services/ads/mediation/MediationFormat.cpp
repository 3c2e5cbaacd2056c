/*
 * Connects a format's state machine to its event on the service through two subscriptions, one
 * feeding OnReport and one the log. They are independent, so the log can be off while the state
 * machine still works.
 */
#include "services/ads/mediation/MediationFormat.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Log.h"
#include "services/ads/AdsSetting.h"

void MediationFormat::ListenToService() {
    m_listener = m_reports.Subscribe([this](const AdReport& report) {
        // A report with an instance id concerns one instance and must not move the state of the
        // whole format. WriteLog still gets it.
        if (report.instanceId.empty()) OnReport(report);
    });
}

void MediationFormat::SetLog() {
    if (!AdsSetting::Load().IsEnableLog) return;
    m_logger = m_reports.Subscribe([this](const AdReport& report) { WriteLog(report); });
}

void MediationFormat::WriteLog(const AdReport& report) const {
    std::string line = fmt::format("{} {} {}", IMediationService::kPlatformName, m_name,
                                   boost::describe::enum_to_string(report.event, ""));
    if (report.event == AdEvent::AvailabilityChanged) line += fmt::format(" / {}", report.isAvailable);
    if (!report.instanceId.empty()) line += " / string = " + report.instanceId;

    if (report.event == AdEvent::LoadFailed || report.event == AdEvent::ShowFailed) {
        Log::Error("{0} / code = {1} / code = {1} / description = {2}", line, report.errorCode, report.description);
    } else {
        Log::Info("{}", line);
    }
}
