#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

/// Lets templates use a component class, and names the fields that they set:
///
///     REGISTER_COMPONENT(UIPopupExit, m_textTitle, m_btnYes, Optional(m_objHint), m_speed);
///
/// A *link* (a pointer or Ref to a Node or a component, or a vector or array of those) is bound by "as" on the node
/// it refers to. Any other field is a *value*, read with ReadValue from the component's own object in the template.
/// Links, sprites and curves that are left unset are errors, unless they are Optional.
#define REGISTER_COMPONENT(Class, ...)                                               \
    void Class::ListFields(FieldList& fields) {                                      \
        Base::ListFields(fields);                                                    \
        static const std::vector<std::string_view> names = FieldNames(#__VA_ARGS__); \
        fields.Add(names __VA_OPT__(, ) __VA_ARGS__);                                \
    }                                                                                \
    [[maybe_unused]] static const bool kIs##Class##Registered = ComponentRegistry::Add<Class>()

/// One field of one component, as a template sees it.
struct Field {
    /// Where in a list a link goes when the template does not say.
    static constexpr int kNextPlace = -1;

    std::string_view name;
    void* address = nullptr;
    bool isRequired = false;
    /// For a value.
    void (*read)(void* address, const Json& json) = nullptr;
    /// For a link: gives false when the node has no component of the field's class, or the place is not free.
    bool (*link)(void* address, Node& node, int place) = nullptr;
    bool (*isLinked)(const void* address) = nullptr;
    /// For a link: the node that it, or that place of its list, refers to; or nothing.
    Node* (*target)(const void* address, int place) = nullptr;
};

template <class T>
struct OptionalField {
    T& field;
};

template <class T>
OptionalField<T> Optional(T& field) {
    return {field};
}

namespace FieldKinds {

template <class T>
struct Link : std::false_type {};

template <class Holder, class Target>
struct SingleLink : std::true_type {
    static bool Bind(Holder& field, Node& node, int) {
        if (field) return false;
        if constexpr (std::is_same_v<Target, Node>) {
            field = &node;
        } else {
            field = node.Get<Target>();
        }
        return IsBound(field);
    }
    static bool IsBound(const Holder& field) { return static_cast<Target*>(field) != nullptr; }
    static Node* NodeOf(const Holder& field, int) {
        if constexpr (std::is_same_v<Target, Node>) {
            return field;
        } else {
            return field ? &field->GetNode() : nullptr;
        }
    }
};

template <class List>
struct ListLink : std::true_type {
    using Item = Link<typename List::value_type>;

    static bool Bind(List& list, Node& node, int place) {
        size_t index = place == Field::kNextPlace ? 0 : place;
        while (place == Field::kNextPlace && index < list.size() && Item::IsBound(list[index])) ++index;
        if constexpr (requires { list.resize(0); }) list.resize(std::max(list.size(), index + 1));
        return index < list.size() && Item::Bind(list[index], node, place);
    }
    static Node* NodeOf(const List& list, int place) {
        return place >= 0 && place < std::ssize(list) ? Item::NodeOf(list[place], 0) : nullptr;
    }
    static bool IsBound(const List& list) {
        return !list.empty() && std::all_of(list.begin(), list.end(), Item::IsBound);
    }
};

template <class T>
requires(!std::is_const_v<T>) struct Link<T*> : SingleLink<T*, T> {
};
template <class T>
struct Link<Ref<T>> : SingleLink<Ref<T>, T> {};
template <class T>
requires Link<T>::value struct Link<std::vector<T>> : ListLink<std::vector<T>> {
};
template <class T, size_t N>
requires Link<T>::value struct Link<std::array<T, N>> : ListLink<std::array<T, N>> {
};

template <class T>
constexpr bool kMustBeSet = std::is_pointer_v<T> || requires {
    T::kMustBeSet;
};
template <class T>
constexpr bool kMustBeSet<std::vector<T>> = kMustBeSet<T>;

template <class T>
Field Describe(std::string_view name, T& member) {
    Field field{name, &member, Link<T>::value || kMustBeSet<T>};
    if constexpr (Link<T>::value) {
        field.link = [](void* to, Node& node, int place) { return Link<T>::Bind(*static_cast<T*>(to), node, place); };
        field.isLinked = [](const void* to) { return Link<T>::IsBound(*static_cast<const T*>(to)); };
        field.target = [](const void* to, int place) { return Link<T>::NodeOf(*static_cast<const T*>(to), place); };
    } else {
        field.read = [](void* to, const Json& json) { ReadValue(json, *static_cast<T*>(to)); };
    }
    return field;
}

template <class T>
Field Describe(std::string_view name, OptionalField<T> member) {
    Field field = Describe(name, member.field);
    field.isRequired = false;
    return field;
}

}  // namespace FieldKinds

/// The fields of one component, its base classes' first.
class FieldList {
public:
    template <class... Members>
    void Add([[maybe_unused]] const std::vector<std::string_view>& names, Members&&... members) {
        [[maybe_unused]] size_t index = 0;
        (Append(FieldKinds::Describe(names[index++], members)), ...);
    }

    const std::vector<Field>& All() const { return m_fields; }
    /// The field of that name, with or without its "m_", or nothing.
    const Field* Find(std::string_view name) const;

private:
    void Append(const Field& field);

    std::vector<Field> m_fields;
};

/// Splits "a, Optional(b)" into its names.
std::vector<std::string_view> FieldNames(std::string_view list);

/// The component classes that templates can name.
namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

void Add(std::string_view className, Factory factory);
/// Nothing for an unknown class.
Factory Find(std::string_view className);

template <class T>
bool Add() {
    if constexpr (std::is_default_constructible_v<T>) {
        Add(T::kClassName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    return true;
}

}  // namespace ComponentRegistry
