#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// A JSON value whose members keep their order. This header is light; include <nlohmann/json.hpp> to take one apart.
using Json = nlohmann::ordered_json;

/// A resource that says something impossible. Whoever loads the file logs this with its path.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each ReadValue sets a value from hand-written JSON, or throws a ContentError. Other types add their own overloads.

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, std::string& value);
/// `[x, y]`, or one number for both.
void ReadValue(const Json& json, Vec2& value);
/// `[x, y, z]`; `[x, y]` leaves z as it is.
void ReadValue(const Json& json, Vec3& value);
/// `"#RRGGBB"` or `"#RRGGBBAA"`.
void ReadValue(const Json& json, Color& value);

/// The items of an array.
std::vector<const Json*> ItemsOf(const Json& json);
/// The member of an object, or nothing.
const Json* MemberOf(const Json& json, std::string_view name);

/// An enumerator by its name.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const Json& json, Enum& value) {
    std::string name;
    ReadValue(json, name);
    const auto match = [&]<template <class...> class List, class... Enumerator>(List<Enumerator...>) {
        return ((name == Enumerator::name && (value = Enumerator::value, true)) || ...);
    };
    if (!match(boost::describe::describe_enumerators<Enum>())) throw ContentError('"' + name + "\" is not a choice");
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json* item : ItemsOf(json)) ReadValue(*item, values.emplace_back());
}

/// Reads the member `name` into `value` if the object has it.
template <class T>
bool ReadMember(const Json& json, std::string_view name, T& value) {
    const Json* member = MemberOf(json, name);
    if (member) ReadValue(*member, value);
    return member != nullptr;
}
