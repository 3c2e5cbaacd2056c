/*
 * Turns parsed JSON into typed values, checking the kind of each value before it is taken out. A
 * mismatch throws a ContentError that quotes what was expected and the start of what was found.
 * The readers for vectors hand each axis to the float reader, so a bad axis is reported by itself
 * rather than as the whole array.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

// The value is dumped only on failure, and cut to 60 characters so that a large object doesn't
// flood the message.
void Require(bool holds, const Json& json, std::string_view expected) {
    if (!holds) throw ContentError(fmt::format("expected {}, not {:.60}", expected, json.dump()));
}

// Compares as double, which holds every 32-bit int exactly. 2147483648 is one above the largest
// int and throws here, where get<int> would wrap it silently; 1e39 is likewise refused as a float.
template <class Number>
void RequireFit(const Json& number, std::string_view type) {
    const double value = number.get<double>();
    if (value < std::numeric_limits<Number>::lowest() || value > std::numeric_limits<Number>::max())
        throw ContentError(fmt::format("{:.60} does not fit {}", number.dump(), type));
}

}  // namespace

void ReadValue(const Json& json, bool& value) {
    Require(json.is_boolean(), json, "true or false");
    value = json.get<bool>();
}

void ReadValue(const Json& json, int& value) {
    // A number written as 3.0 is refused too, since the parser stores it as floating point.
    Require(json.is_number_integer(), json, "a whole number");
    RequireFit<int>(json, "32 bits");
    value = json.get<int>();
}

void ReadValue(const Json& json, float& value) {
    Require(json.is_number(), json, "a number");
    RequireFit<float>(json, "a float");
    value = json.get<float>();
}

void ReadValue(const Json& json, std::string& value) {
    Require(json.is_string(), json, "a string");
    value = json.get_ref<const std::string&>();
}

void ReadValue(const Json& json, Vec2& value) {
    if (json.is_number()) {
        ReadValue(json, value.x);
        value.y = value.x;
        return;
    }
    Require(json.is_array() && json.size() == 2, json, "[x, y]");
    // A bad second item throws after x has already been set, so a caller that catches the error
    // may hold a half-read value.
    for (int axis = 0; axis < 2; ++axis) ReadValue(json[axis], value[axis]);
}

void ReadValue(const Json& json, Vec3& value) {
    Require(json.is_array() && (json.size() == 2 || json.size() == 3), json, "[x, y] or [x, y, z]");
    for (int axis = 0; axis < static_cast<int>(json.size()); ++axis) ReadValue(json[axis], value[axis]);
}

void ReadValue(const Json& json, Color& value) {
    constexpr std::string_view kExpected = "#RRGGBB or #RRGGBBAA";
    Require(json.is_string(), json, kExpected);
    const std::string& text = json.get_ref<const std::string&>();
    const bool hasAlpha = text.size() == 9;
    Require((hasAlpha || text.size() == 7) && text[0] == '#', json, kExpected);

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a hex digit, so reaching the end proves
    // that all of them were.
    Require(std::from_chars(text.data() + 1, end, bits, 16).ptr == end, json, kExpected);
    // With alpha, the low byte is split off: #FF800080 gives the colour 0xFF8000 and an alpha of
    // 128 / 255, about 0.5.
    value = hasAlpha ? Color::Hex(bits >> 8).WithAlpha((bits & 0xFF) / 255.f) : Color::Hex(bits);
}

// The pointers lead into `json` itself, so they hold only while it lives and is not changed.
std::vector<const Json*> ItemsOf(const Json& json) {
    Require(json.is_array(), json, "an array");
    std::vector<const Json*> items;
    items.reserve(json.size());
    for (const Json& item : json) items.push_back(&item);
    return items;
}

const Json* MemberOf(const Json& json, std::string_view name) {
    Require(json.is_object(), json, "an object");
    const auto member = json.find(name);
    // A member whose value is null still counts as present and gives a pointer; only a missing
    // name gives nullptr.
    return member == json.end() ? nullptr : &*member;
}
