#pragma once

/// Starts the mobile analytics back-end once its service has found all it depends on.
namespace MobileAnalyticsStarter {

void Init();

}  // namespace MobileAnalyticsStarter
