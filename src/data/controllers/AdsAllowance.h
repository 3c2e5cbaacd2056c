#pragma once

#include "engine/core/DateTime.h"

/// An offer that may be taken three times for an advertisement and then rests for an hour. Its count starts over with
/// every run; the end of its rest is saved.
class AdsAllowance {
public:
    AdsAllowance(int& count, DateTime& refillTime) : m_count(count), m_refillTime(refillTime) {}

    /// Fills the count unless the offer is resting, and tells whether it did.
    bool Refill();
    /// Takes one, and tells whether that was the last.
    bool Use();

private:
    int& m_count;
    DateTime& m_refillTime;
};
