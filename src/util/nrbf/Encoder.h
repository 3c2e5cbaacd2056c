/*
 * Turns C++ values into graph objects, choosing the form for each type at compile time. Encode
 * recurses through FieldOf and EncodeArray; primitives stay inline, while whatever needs an id is
 * added to the graph and comes back as a Reference. Parts are encoded before the object that holds
 * them, so they get the lower ids.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "util/Reflection.h"
#include "util/nrbf/Graph.h"
#include "util/nrbf/TypeNames.h"

namespace Util::Nrbf {

/// Adds described records, lists of them and plain values to a graph.
class Encoder {
public:
    // Both the graph and the library's text are only referred to, so they must outlive the
    // encoder.
    Encoder(Graph& graph, std::string_view library) : m_graph(graph), m_library(library) {}

    template <class T>
    Value Encode(const T& value) {
        if constexpr (Primitive<T>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Each string becomes an object of its own, even when the same text is already in the
            // graph.
            return Add({.kind = Object::Kind::String, .text = value});
        } else if constexpr (Reflection::Optional<T>) {
            // A member declared a primitive holds its raw value, which cannot be left out.
            static_assert(!Primitive<typename T::value_type>, "an optional number, flag or moment cannot be written");
            return value ? Encode(*value) : Value();
        } else if constexpr (Reflection::FixedArray<T>) {
            return EncodeArray(value);
        } else if constexpr (Reflection::Enum<T>) {
            // An enumerator is a struct with one int member, not a bare number.
            return AddClass(Object::Kind::Struct, TypeOf<T>(), {FieldOf(kEnumValue, static_cast<int>(value))});
        } else if constexpr (Reflection::List<T>) {
            const int size = static_cast<int>(value.size());
            // The array is made exactly as long as the list, so the size written beside it equals
            // its length.
            const Field items = {{kListItems, ArrayOf(TypeOf<typename T::value_type>())}, EncodeArray(value)};
            return AddClass(Object::Kind::Instance, TypeOf<T>(),
                            {items, FieldOf(kListSize, size), FieldOf(kListVersion, size)});
        } else {
            std::vector<Field> fields;
            Reflection::ForEachField(value,
                                     [&](auto name, const auto& field) { fields.push_back(FieldOf(name, field)); });
            return AddClass(Object::Kind::Instance, TypeOf<T>(), fields);
        }
    }

    /// A dictionary from strings to objects.
    Reference EncodeDictionary(const std::vector<std::pair<std::string, Value>>& entries);

private:
    using Field = std::pair<Member, Value>;

    template <class T>
    Type TypeOf() const {
        // The qualification matters: a bare TypeOf would find this member and not the free
        // function.
        return Nrbf::TypeOf<T>(m_library);
    }

    template <class T>
    Field FieldOf(std::string_view name, const T& value) {
        // The declared type comes from T and not from the value, so an empty optional still gets
        // its member.
        return {{std::string(name), TypeOf<T>()}, Encode(value)};
    }

    template <class T>
    Reference EncodeArray(const T& items) {
        std::vector<Value> values;
        for (const auto& item : items) values.push_back(Encode(item));
        return AddArray(TypeOf<typename T::value_type>(), std::move(values));
    }

    Reference Add(Object object);
    Reference AddClass(Object::Kind kind, Type type, const std::vector<Field>& fields);
    Reference AddArray(Type items, std::vector<Value> values);

    Graph& m_graph;
    std::string_view m_library;
};

}  // namespace Util::Nrbf
