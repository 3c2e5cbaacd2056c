/*
 * Follows references into the graph and checks that they lead to what the caller expects. Every
 * object is reached through Open, which checks its kind and charges its weight to the allowance
 * set in the constructor; OpenClass adds a check of the class name. What Open, Find and ListItems
 * return points into the graph, which must outlive its use.
 */
#include "util/nrbf/Decoder.h"

#include <fmt/core.h>

namespace Util::Nrbf {
namespace {

/// How many times over a graph may be read. An honest one shares only a few strings and empty arrays.
constexpr size_t kMaxReadings = 4;

// The 1 makes even an empty object cost something to open.
size_t WeightOf(const Object& object) {
    return 1 + object.values.size() + object.text.size();
}

/// Whether the names agree up to their first library, whose version says nothing about the data.
bool IsSameClass(std::string_view name, std::string_view expected) {
    const size_t comma = expected.find(',');
    // The comma stays in the prefix: with "A, L1" expected, "A, L2" matches but "AB, L1" does not.
    return comma == std::string_view::npos ? name == expected : name.starts_with(expected.substr(0, comma + 1));
}

}  // namespace

Decoder::Decoder(const Graph& graph) : m_graph(graph) {
    for (const auto& [id, object] : graph.objects) m_allowance += kMaxReadings * WeightOf(object);
}

std::vector<std::pair<std::string, Value>> Decoder::DecodeDictionary(const Value& value) {
    std::vector<std::pair<std::string, Value>> entries;
    const Object& dictionary = OpenClass(value, DictionaryType());
    const Type pairType = PairType();
    for (const Value& item : Open(Needed(dictionary, kDictionaryPairs), Object::Kind::Array).values) {
        const Object& pair = OpenClass(item, pairType);
        // The value is handed on unopened, so it costs nothing until the caller decodes it.
        entries.emplace_back(Open(Needed(pair, kPairKey), Object::Kind::String).text, Needed(pair, kPairValue));
    }
    return entries;
}

const Value* Decoder::Find(const Object& object, std::string_view name) {
    // Values and members run in parallel. This holds for instances but not for arrays, whose
    // layout has no members, so pass only what OpenClass returned.
    for (size_t index = 0; index < object.values.size(); ++index) {
        if (object.layout->members[index].name == name) return &object.values[index];
    }
    return nullptr;
}

const Value& Decoder::Needed(const Object& object, std::string_view name) {
    if (const Value* member = Find(object, name)) return *member;
    throw ContentError(fmt::format("no member {}", name));
}

const Object& Decoder::Open(const Value& value, Object::Kind kind) {
    const Object& object = m_graph.objects.at(As<Reference>(value).id);
    const bool isStruct = object.kind == Object::Kind::Struct;
    if ((isStruct ? Object::Kind::Instance : object.kind) != kind) throw ContentError("an object of the wrong kind");
    // Compared before the subtraction, since the unsigned allowance would otherwise wrap round to
    // a huge one.
    if (WeightOf(object) > m_allowance) throw ContentError("too many references to the same objects");
    m_allowance -= WeightOf(object);
    return object;
}

const Object& Decoder::OpenClass(const Value& value, const Type& type) {
    const Object& object = Open(value, Object::Kind::Instance);
    if (!IsSameClass(object.layout->type.name, type.name))
        throw ContentError(fmt::format("expected a {}", type.name.substr(0, type.name.find(','))));
    return object;
}

std::span<const Value> Decoder::ListItems(const Object& list) {
    // The array may have spare slots: of 8 with a size of 3, the first 3 are returned.
    const std::span<const Value> room = Open(Needed(list, kListItems), Object::Kind::Array).values;
    const int size = As<int>(Needed(list, kListSize));
    if (size < 0 || size > std::ssize(room)) throw ContentError("a list longer than its items");
    return room.first(size);
}

}  // namespace Util::Nrbf
