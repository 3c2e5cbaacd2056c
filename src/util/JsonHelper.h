#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "util/Reflection.h"

/// JSON text to and from described records, lists of them and plain values.
///
/// Fields are written in their listed order, enumerators as numbers, moments in ISO 8601 and what is absent as null.
/// In reading, an enumerator may also be named and unknown members are ignored. A field keeps its default when its
/// member is missing or null, and so does a `std::array` whose member has another length.
namespace Util::JsonHelper {

namespace Detail {

void Parse(std::string_view text, const std::function<void(const Json&)>& read);
bool IsNull(const Json& json);
bool IsString(const Json& json);
int ReadInt(const Json& json);
DateTime ReadDateTime(const Json& json);
std::string Quoted(std::string_view text);
std::string Number(float value);

template <class T>
void Read(const Json& json, T& value);

/// Says where a fault lies: "[3]: price: expected a whole number".
template <class T, class Where>
void ReadAt(const Json& json, T& value, Where where) {
    try {
        Read(json, value);
    } catch (const ContentError& error) {
        throw ContentError(where() + ": " + error.what());
    }
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, int>) {
        value = ReadInt(json);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = ReadDateTime(json);
    } else if constexpr (Reflection::Enum<T>) {
        IsString(json) ? ReadValue(json, value) : void(value = static_cast<T>(ReadInt(json)));
    } else if constexpr (Reflection::Record<T>) {
        Reflection::ForEachField(value, [&](std::string_view name, auto& field) {
            const Json* member = MemberOf(json, name);
            if (member && !IsNull(*member)) ReadAt(*member, field, [&] { return std::string(name); });
        });
    } else if constexpr (Reflection::List<T>) {
        value.clear();
        for (const Json* item : ItemsOf(json))
            ReadAt(*item, value.emplace_back(), [&] { return '[' + std::to_string(value.size() - 1) + ']'; });
    } else if constexpr (Reflection::FixedArray<T>) {
        const std::vector<const Json*> items = ItemsOf(json);
        if (items.size() != value.size()) return;
        for (size_t i = 0; i < items.size(); ++i) Read(*items[i], value[i]);
    } else if constexpr (Reflection::Optional<T>) {
        IsNull(json) ? value.reset() : Read(json, value.emplace());
    } else {
        ReadValue(json, value);
    }
}

template <class T>
void Write(const T& value, std::string& text) {
    const auto separate = [&] {
        if (text.back() != '[' && text.back() != '{') text += ',';
    };
    if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int> || Reflection::Enum<T>) {
        text += std::to_string(static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        text += Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        text += Quoted(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        text += Quoted(value.ToIso8601());
    } else if constexpr (Reflection::Optional<T>) {
        value ? Write(*value, text) : void(text += "null");
    } else if constexpr (Reflection::Record<T>) {
        text += '{';
        Reflection::ForEachField(value, [&](std::string_view name, const auto& field) {
            separate();
            text.append("\"").append(name).append("\":");
            Write(field, text);
        });
        text += '}';
    } else {
        text += '[';
        for (const auto& item : value) {
            separate();
            Write(item, text);
        }
        text += ']';
    }
}

}  // namespace Detail

/// Throws a ContentError when the text is malformed or does not fit T. The text null gives a default T.
template <class T>
T DeserializeObject(std::string_view strJson) {
    T value{};
    Detail::Parse(strJson, [&](const Json& json) {
        if (!Detail::IsNull(json)) Detail::Read(json, value);
    });
    return value;
}

/// Reads a resource such as "Table/ball". When that is missing or broken, logs one line naming it and gives nothing.
template <class T>
std::optional<T> LoadResource(std::string_view path) {
    T value{};
    if (!Resources::ReadJson(path, [&](const Json& json) { Detail::Read(json, value); })) return std::nullopt;
    return value;
}

/// Compact text, without blanks.
template <class T>
std::string SerializeObject(const T& value) {
    std::string text;
    Detail::Write(value, text);
    return text;
}

}  // namespace Util::JsonHelper
