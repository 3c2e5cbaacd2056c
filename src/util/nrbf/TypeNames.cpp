/*
 * Spells the names that .NET gives to generic collections and arrays, so that a stream's reader
 * can find the types again. Each generic argument stands in brackets with the library that holds
 * it, and a generic type becomes a SystemClass.
 */
#include "util/nrbf/TypeNames.h"

#include <fmt/core.h>

namespace Util::Nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string Argument(std::string_view name, std::string_view library = kSystemLibrary) {
    return fmt::format("[{}, {}]", name, library);
}

Type Generic(std::string_view name, const std::string& arguments) {
    return {BinaryType::SystemClass, fmt::format("System.Collections.Generic.{}[{}]", name, arguments)};
}

std::string StringAndObject() {
    return Argument("System.String") + ',' + Argument("System.Object");
}

}  // namespace

Type DictionaryType() {
    return Generic("Dictionary`2", StringAndObject());
}

Type PairType() {
    return Generic("KeyValuePair`2", StringAndObject());
}

Type ComparerType() {
    return Generic("GenericEqualityComparer`1", Argument("System.String"));
}

Type ArrayOf(const Type& items) {
    // Strings have an array kind of their own, which goes without a name.
    if (items.kind == BinaryType::String) return {BinaryType::StringArray};
    return {items.kind == BinaryType::Primitive ? BinaryType::PrimitiveArray : items.kind, items.name + "[]",
            items.primitive};
}

Type ListOf(const Type& items, std::string_view library) {
    // Only a Class lives in the caller's library; a list of int names mscorlib for its argument.
    return Generic("List`1", Argument(items.name, items.kind == BinaryType::Class ? library : kSystemLibrary));
}

}  // namespace Util::Nrbf
