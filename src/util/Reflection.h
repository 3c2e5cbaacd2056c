#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

/// Walks the names that BOOST_DESCRIBE_STRUCT and BOOST_DESCRIBE_ENUM list, so that one list serves every format.
namespace Util::Reflection {

template <class T>
concept Enum = std::is_enum_v<T>;

/// A struct whose fields are listed.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// A vector or a deque.
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

template <class T>
concept FixedArray = std::is_same_v<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

/// Calls `visit(name, pointerToMember)` for each field, in the listed order.
template <Record T, class Visit>
void ForEachMember(Visit visit) {
    [&]<template <class...> class Pack, class... Field>(Pack<Field...>) {
        (visit(std::string_view(Field::name), Field::pointer), ...);
    }(boost::describe::describe_members<T, boost::describe::mod_public>());
}

/// Calls `visit(name, field)` for each field of this record.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    ForEachMember<std::remove_const_t<T>>([&](std::string_view name, auto member) { visit(name, record.*member); });
}

/// The enumerator with exactly that name, or nothing.
template <Enum T>
std::optional<T> EnumNamed(std::string_view name) {
    std::optional<T> found;
    [&]<template <class...> class Pack, class... Choice>(Pack<Choice...>) {
        ((name == Choice::name ? void(found = Choice::value) : void()), ...);
    }(boost::describe::describe_enumerators<T>());
    return found;
}

/// The enumerator's name; empty for a number that has none.
template <Enum T>
std::string_view NameOf(T value) {
    std::string_view found;
    [&]<template <class...> class Pack, class... Choice>(Pack<Choice...>) {
        ((value == Choice::value ? void(found = Choice::name) : void()), ...);
    }(boost::describe::describe_enumerators<T>());
    return found;
}

}  // namespace Util::Reflection
