#pragma once

#include <optional>

#include "engine/core/DateTime.h"

/// The date and time of day: the device's, or a virtual one that moves with the frame clock's real time.
namespace Calendar {

DateTime Now();

/// Makes it `now` from here on; nothing gives the device's clock back.
void SetVirtualNow(std::optional<DateTime> now);

}  // namespace Calendar
