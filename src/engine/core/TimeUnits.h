/*
 * Whole-number time units, each built on the smaller one: an hour is 60 * 60 = 3600 seconds.
 */
#pragma once

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
