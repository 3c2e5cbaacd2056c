#pragma once

#include "services/ads/house/HouseAdService.h"

/// Sits through advertisements on the script's behalf, and makes them fail when it asks.
struct AdViewer {
    enum class Habit { Watches, Skips, LeavesThem };

    /// Before every frame, so that the choices outlast a restart.
    void Attend() const;

    Habit habit = Habit::Watches;
    HouseAdService::Fault fault = HouseAdService::Fault::None;
};
