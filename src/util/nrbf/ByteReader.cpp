/*
 * Takes values off the front of a byte view. Strings, numbers and moments all come through
 * TakeBytes, the one place that checks the length and moves the front on. Failures go through
 * Require, so they carry a position.
 */
#include "util/nrbf/ByteReader.h"

#include <fmt/core.h>

#include "engine/core/Json.h"
#include "util/nrbf/Format.h"

namespace Util::Nrbf {
namespace {

/// The width of each primitive by its number; 0 for one that is unknown or has no fixed width.
constexpr size_t kPrimitiveSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
constexpr int kMaxLengthBytes = 5;

// Splits the ticks into days and a time of day for FromLocal: 90061 seconds are day 2 at 01:01:01.
DateTime FromLocalTicks(int64_t ticks) {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    const int64_t seconds = ticks / DateTime::kTicksPerSecond;
    const int time = static_cast<int>(seconds % kDay);
    const DateTime whole = DateTime::FromLocal({.day = 1 + static_cast<int>(seconds / kDay),
                                                .hour = time / kHour,
                                                .minute = time % kHour / kMinute,
                                                .second = time % kMinute});
    // The fields stop at whole seconds, so the rest of the ticks is added back here.
    return DateTime::FromTicks(whole.Ticks() + ticks % DateTime::kTicksPerSecond);
}

}  // namespace

void ByteReader::Require(bool holds, std::string_view fault) const {
    if (!holds) throw ContentError(fmt::format("{} at byte {}", fault, m_size - m_rest.size()));
}

// Seven bits come from each byte, so 0xAC 0x02 gives 44 + (2 << 7) = 300; TakeBytes then refuses a
// length beyond the bytes left.
std::string ByteReader::TakeString() {
    uint64_t length = 0;
    for (int index = 0;; ++index) {
        Require(index < kMaxLengthBytes, "a length that never ends");
        const uint64_t part = TakeBits(1);
        length |= (part % kMoreLength) << (index * kLengthBits);
        if (part < kMoreLength) return std::string(TakeBytes(length));
    }
}

Value ByteReader::TakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return Take<bool>();
        case PrimitiveType::Int32: return Take<int>();
        case PrimitiveType::DateTime: return TakeDateTime();
    }
    const size_t width = WidthOf(type);
    Require(width > 0, "an unsupported primitive");
    // The value is dropped, but its bytes must be taken, or what follows would be read from the
    // wrong place.
    TakeBytes(width);
    return {};
}

size_t ByteReader::WidthOf(PrimitiveType type) {
    const auto number = static_cast<size_t>(type);
    return number < std::size(kPrimitiveSizes) ? kPrimitiveSizes[number] : 0;
}

std::string_view ByteReader::TakeBytes(uint64_t count) {
    Require(count <= m_rest.size(), "cut short");
    const std::string_view bytes = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return bytes;
}

uint64_t ByteReader::TakeBits(size_t byteCount) {
    const std::string_view bytes = TakeBytes(byteCount);
    uint64_t bits = 0;
    // Runs from the last byte to the first: 01 02 becomes 0x0201. The cast keeps a char above 0x7F
    // from spreading its sign over the higher bits.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) bits = bits << 8 | static_cast<uint8_t>(*byte);
    return bits;
}

DateTime ByteReader::TakeDateTime() {
    const auto bits = Take<uint64_t>();
    const auto ticks = static_cast<int64_t>(bits % (uint64_t{1} << kTickBits));
    const DateTime utc = DateTime::FromTicks(ticks);
    Require(utc.Ticks() == ticks, "a date beyond the calendar");
    // Ticks marked with any clock but UTC are read as local time; a moment that is Never stays
    // unshifted.
    return utc.IsNever() || bits >> kTickBits == kUtcClock ? utc : FromLocalTicks(ticks);
}

}  // namespace Util::Nrbf
