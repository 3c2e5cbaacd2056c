#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A reading of the wall clock. Fields out of range carry over: day 32 is early next month.
struct LocalTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A moment, kept as ticks of 100 ns since the start of year 1 in UTC. The default, tick 0, stands for never.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    /// Ticks outside the years 1 to 9999 are clamped to them.
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromLocal(const LocalTime& time);
    /// Reads ISO 8601, such as 2026-03-01T10:00:00.25+01:00. A text without an offset is local time.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return m_ticks; }
    bool IsNever() const { return m_ticks == 0; }
    LocalTime Local() const;
    int UtcOffsetSeconds() const;

    /// The local midnight `daysLater` calendar days after the one that began this day.
    DateTime Midnight(int daysLater = 0) const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    /// ISO 8601 in local time with its offset; never is written without one.
    std::string ToIso8601() const;
    /// Local time in a `strftime` pattern.
    std::string Format(const char* pattern) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_ticks = 0;
};
