#pragma once

#include <string>
#include <string_view>

#include <boost/core/type_name.hpp>

#include "util/Reflection.h"
#include "util/nrbf/Graph.h"

// What a stream calls our types, and the collections that hold them.
namespace Util::Nrbf {

constexpr char kEnumValue[] = "value__";
constexpr char kListItems[] = "_items";
constexpr char kListSize[] = "_size";
constexpr char kListVersion[] = "_version";
constexpr char kDictionaryPairs[] = "KeyValuePairs";
constexpr char kPairKey[] = "key";
constexpr char kPairValue[] = "value";

/// The dictionary from strings to objects, one of its entries, and what compares its keys.
Type DictionaryType();
Type PairType();
Type ComparerType();

Type ArrayOf(const Type& items);
Type ListOf(const Type& items, std::string_view library);

template <class T>
concept Primitive = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, DateTime>;

/// A record or an enumeration goes by its own name, and has its home in `library`.
template <class T>
Type TypeOf(std::string_view library) {
    if constexpr (std::is_same_v<T, bool>) {
        return {BinaryType::Primitive, "System.Boolean", PrimitiveType::Boolean};
    } else if constexpr (std::is_same_v<T, int>) {
        return {BinaryType::Primitive, "System.Int32", PrimitiveType::Int32};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return {BinaryType::Primitive, "System.DateTime", PrimitiveType::DateTime};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {BinaryType::String, "System.String"};
    } else if constexpr (Reflection::Optional<T>) {
        return TypeOf<typename T::value_type>(library);
    } else if constexpr (Reflection::FixedArray<T>) {
        return ArrayOf(TypeOf<typename T::value_type>(library));
    } else if constexpr (Reflection::List<T>) {
        return ListOf(TypeOf<typename T::value_type>(library), library);
    } else {
        static_assert(Reflection::Record<T> || Reflection::Enum<T>);
        static const std::string name = boost::core::type_name<T>();
        return {BinaryType::Class, name};
    }
}

}  // namespace Util::Nrbf
