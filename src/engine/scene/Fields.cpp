/*
 * Holds the map from class names to factories, and the helpers with which REGISTER_COMPONENT pairs
 * field names with members. Names are stored as views, so their text must live as long as they are
 * used; the macro passes string literals and static constants.
 */
#include "engine/scene/Fields.h"

#include <cctype>
#include <map>

namespace {

// A function's static, since classes register before main.
std::map<std::string_view, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string_view, ComponentRegistry::Factory> factories;
    return factories;
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

const Field* FieldList::Find(std::string_view name) const {
    for (const Field& field : m_fields) {
        // When a base class and a derived one share a field name, the base's wins, as it was added
        // first.
        if (field.name == name || (field.name.starts_with("m_") && field.name.substr(2) == name)) return &field;
    }
    return nullptr;
}

void FieldList::Append(const Field& field) {
    constexpr size_t kUsualCount = 16;
    m_fields.reserve(kUsualCount);
    m_fields.push_back(field);
}

std::vector<std::string_view> FieldNames(std::string_view list) {
    std::vector<std::string_view> names;
    for (auto start = list.begin(); (start = std::find_if(start, list.end(), IsNameCharacter)) != list.end();) {
        const std::string_view word(start, std::find_if_not(start, list.end(), IsNameCharacter));
        // "Optional(m_sprite), m_size" gives m_sprite and m_size, in the order in which
        // FieldList::Add pairs them with the members.
        if (word != "Optional") names.push_back(word);
        start += word.size();
    }
    return names;
}

void ComponentRegistry::Add(std::string_view className, Factory factory) {
    Factories()[className] = factory;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view className) {
    const auto found = Factories().find(className);
    return found == Factories().end() ? nullptr : found->second;
}
