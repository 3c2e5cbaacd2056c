/*
 * Gives the system clock's time, or a stored start plus the real time.
 */
#include "engine/core/Calendar.h"

#include <chrono>

#include "engine/core/Time.h"

namespace {
std::optional<DateTime> g_virtualStart;
}

DateTime Calendar::Now() {
    if (g_virtualStart) return g_virtualStart->AddSeconds(Time::RealNow());
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

void Calendar::SetVirtualNow(std::optional<DateTime> now) {
    // Set to 12:00:00 at 100 real seconds, it stores 11:58:20.
    g_virtualStart = now ? std::optional(now->AddSeconds(-Time::RealNow())) : std::nullopt;
}
