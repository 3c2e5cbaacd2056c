#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "util/Reflection.h"
#include "util/nrbf/Graph.h"
#include "util/nrbf/TypeNames.h"

namespace Util::Nrbf {

/// Builds the types it is asked for, and no others, out of a graph. What does not fit them is a ContentError.
/// As in JSON, a field keeps its default when its member is missing, and so does a `std::array` of another length.
class Decoder {
public:
    explicit Decoder(const Graph& graph);

    template <class T>
    void Decode(const Value& value, T& result) {
        const bool isNull = std::holds_alternative<std::monostate>(value);
        if constexpr (Primitive<T>) {
            result = As<T>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!isNull) result = Open(value, Object::Kind::String).text;
        } else if constexpr (Reflection::Optional<T>) {
            isNull ? result.reset() : Decode(value, result.emplace());
        } else if constexpr (Reflection::FixedArray<T>) {
            if (isNull) return;
            const std::vector<Value>& items = Open(value, Object::Kind::Array).values;
            if (items.size() != result.size()) return;
            for (size_t i = 0; i < items.size(); ++i) Decode(items[i], result[i]);
        } else if constexpr (Reflection::Enum<T>) {
            const bool isBare = std::holds_alternative<int>(value);
            result = static_cast<T>(As<int>(isBare ? value : Needed(OpenClass(value, TypeOf<T>("")), kEnumValue)));
        } else if constexpr (Reflection::List<T>) {
            result.clear();
            for (const Value& item : ListItems(OpenClass(value, TypeOf<T>("")))) Decode(item, result.emplace_back());
        } else {
            const Object& object = OpenClass(value, TypeOf<T>(""));
            Reflection::ForEachField(result, [&](std::string_view name, auto& field) {
                if (const Value* member = Find(object, name)) Decode(*member, field);
            });
        }
    }

    /// The entries of a dictionary from strings to objects.
    std::vector<std::pair<std::string, Value>> DecodeDictionary(const Value& value);

private:
    template <class T>
    static const T& As(const Value& value) {
        if (const T* held = std::get_if<T>(&value)) return *held;
        throw ContentError("a value of the wrong type");
    }

    static const Value* Find(const Object& object, std::string_view name);
    static const Value& Needed(const Object& object, std::string_view name);

    const Object& Open(const Value& value, Object::Kind kind);
    const Object& OpenClass(const Value& value, const Type& type);
    std::span<const Value> ListItems(const Object& list);

    const Graph& m_graph;
    /// Many references to one large object would make much out of little, so opening objects uses this up.
    size_t m_allowance = 0;
};

}  // namespace Util::Nrbf
