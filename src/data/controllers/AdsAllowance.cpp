/*
 * Refill sets the count to 3 once the rest is over, and the Use that brings it to 0 starts the
 * next rest.
 */
#include "data/controllers/AdsAllowance.h"

#include "engine/core/Calendar.h"

namespace {
constexpr int kRewardsPerRefill = 3;
constexpr double kRestSeconds = 60 * 60;
}  // namespace

bool AdsAllowance::Refill() {
    if (Calendar::Now() <= m_refillTime) return false;
    m_count = kRewardsPerRefill;
    return true;
}

bool AdsAllowance::Use() {
    if (--m_count != 0) return false;
    m_refillTime = Calendar::Now().AddSeconds(kRestSeconds);
    return true;
}
