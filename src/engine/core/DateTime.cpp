/*
 * Keeps a moment as ticks of a ten-millionth of a second, counted in UTC from the start of year 1,
 * and converts it to and from local fields, Unix seconds and text. Conversions go through the C
 * library's calendar functions, so local results depend on the device's time zone. New values pass
 * through FromTicks, which holds them in range.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/TimeUnits.h"

namespace {

constexpr int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr int kTmBaseYear = 1900;
constexpr std::string_view kNever = "0001-01-01T00:00:00";

std::tm ToTm(const LocalTime& time) {
    std::tm fields{};
    fields.tm_year = time.year - kTmBaseYear;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // Lets mktime find out whether summer time applies.
    fields.tm_isdst = -1;
    return fields;
}

std::tm LocalTm(int64_t ticks) {
    const std::time_t seconds = ticks / DateTime::kTicksPerSecond - kUnixEpochSeconds;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

int64_t TicksOf(std::time_t unixSeconds) {
    return (unixSeconds + kUnixEpochSeconds) * DateTime::kTicksPerSecond;
}

// The day is checked against 31 whatever the month; mktime and timegm carry a surplus into the
// next month.
bool IsPlausible(const LocalTime& t) {
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0 && t.hour < 24 &&
           t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

// Reads ".1234567" as ticks and steps past it.
int64_t ReadFraction(const char*& cursor) {
    if (*cursor != '.') return 0;
    int64_t ticks = 0;
    // ".25" gives 2 * 1000000 + 5 * 100000 = 2500000 ticks. From the eighth digit on the weight is
    // 0, so further digits are passed over without effect.
    for (int64_t weight = DateTime::kTicksPerSecond / 10; std::isdigit(static_cast<unsigned char>(*++cursor));
         weight /= 10) {
        ticks += (*cursor - '0') * weight;
    }
    return ticks;
}

std::optional<int> ReadOffsetSeconds(const char* text) {
    if (std::string_view(text) == "Z") return 0;
    unsigned hours = 0, minutes = 0;
    int length = 0;
    if (*text != '+' && *text != '-') return std::nullopt;
    // The count from %n must reach the end of the text, so anything after the minutes is refused.
    // "+05:30" gives 19800.
    if (std::sscanf(text + 1, "%2u:%2u%n", &hours, &minutes, &length) != 2 || text[1 + length] != '\0')
        return std::nullopt;
    if (hours > 23 || minutes > 59) return std::nullopt;
    return static_cast<int>(hours * kSecondsPerHour + minutes * kSecondsPerMinute) * (*text == '-' ? -1 : 1);
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime moment;
    moment.m_ticks = std::clamp<int64_t>(ticks, 0, kLastTick);
    return moment;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromTicks(TicksOf(0)).AddSeconds(seconds);
}

DateTime DateTime::FromLocal(const LocalTime& time) {
    std::tm fields = ToTm(time);
    return FromTicks(TicksOf(std::mktime(&fields)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Matched before parsing, which would read it as local time and shift it by the zone.
    if (text == kNever) return DateTime();
    // sscanf needs a closing zero, which a string_view may lack.
    const std::string terminated(text);
    LocalTime t;
    int length = 0;
    const int read = std::sscanf(terminated.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                                 &t.minute, &t.second, &length);
    if (read != 6 || !IsPlausible(t)) return std::nullopt;

    const char* cursor = terminated.c_str() + length;
    const int64_t fraction = ReadFraction(cursor);
    // Text without an offset is local time.
    if (*cursor == '\0') return FromTicks(FromLocal(t).m_ticks + fraction);

    const std::optional<int> offset = ReadOffsetSeconds(cursor);
    if (!offset) return std::nullopt;
    std::tm fields = ToTm(t);
    // The fields are read as if UTC and the offset taken off: 12:00 at +02:00 is 10:00 UTC.
    return FromTicks(TicksOf(timegm(&fields) - *offset) + fraction);
}

LocalTime DateTime::Local() const {
    if (IsNever()) return {};
    const std::tm t = LocalTm(m_ticks);
    return {t.tm_year + kTmBaseYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int DateTime::UtcOffsetSeconds() const {
    // The offset is the one in force at this moment, so it can differ between summer and winter.
    return static_cast<int>(LocalTm(m_ticks).tm_gmtoff);
}

DateTime DateTime::Midnight(int daysLater) const {
    const LocalTime today = Local();
    // The day may run past the month's end: 31 January and one day later is day 32, which mktime
    // turns into 1 February. Adding 24 hours instead would miss midnight when the clocks change.
    return FromLocal({today.year, today.month, today.day + daysLater});
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromTicks(m_ticks + std::llround(seconds * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracted as integers first, so that close moments keep their full precision. The result is
    // negative when `earlier` is the later one.
    return static_cast<double>(m_ticks - earlier.m_ticks) / kTicksPerSecond;
}

std::string DateTime::ToIso8601() const {
    if (IsNever()) return std::string(kNever);
    std::string fraction = fmt::format(".{:07}", m_ticks % kTicksPerSecond);
    // ".2500000" becomes ".25". For ".0000000" nothing is found, and npos + 1 is 0, so the whole
    // fraction goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const LocalTime t = Local();
    const int offsetMinutes = UtcOffsetSeconds() / kSecondsPerMinute;
    // The sign is written apart from the hours, because -30 minutes has 0 hours and would lose it.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, fraction, offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                       std::abs(offsetMinutes) % 60);
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = LocalTm(m_ticks);
    char text[128];
    // strftime returns 0 when the result does not fit, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}
