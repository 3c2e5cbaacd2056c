/*
 * Builds objects from the bottom up: what an object refers to is added first, and the Reference
 * that comes back goes into its holder. Every object enters through Add; the graph's root is left
 * to the caller.
 */
#include "util/nrbf/Encoder.h"

namespace Util::Nrbf {

Reference Encoder::EncodeDictionary(const std::vector<std::pair<std::string, Value>>& entries) {
    std::vector<Value> pairs;
    // Values go in as they are, so their references must already belong to this graph.
    for (const auto& [key, value] : entries)
        pairs.push_back(AddClass(Object::Kind::Struct, PairType(), {FieldOf(kPairKey, key), {{kPairValue}, value}}));

    const int count = static_cast<int>(entries.size());
    const Field comparer = {{"Comparer", ComparerType()}, AddClass(Object::Kind::Instance, ComparerType(), {})};
    const Field array = {{kDictionaryPairs, ArrayOf(PairType())}, AddArray(PairType(), std::move(pairs))};
    return AddClass(Object::Kind::Instance, DictionaryType(),
                    {FieldOf("Version", count), comparer, FieldOf("HashSize", count), array});
}

Reference Encoder::Add(Object object) {
    // The map is ordered, so its last key is the highest id: after 1, 2 and 5 comes 6. Ids start
    // at 1 because a root of 0 means a null graph.
    const int id = m_graph.objects.empty() ? 1 : m_graph.objects.rbegin()->first + 1;
    m_graph.objects.emplace(id, std::move(object));
    return {id};
}

Reference Encoder::AddClass(Object::Kind kind, Type type, const std::vector<Field>& fields) {
    Layout layout{std::move(type)};
    std::vector<Value> values;
    // Members and values are filled in step, since a value is found by its member's index.
    for (const auto& [member, value] : fields) {
        layout.members.push_back(member);
        values.push_back(value);
    }
    return Add({kind, std::make_shared<Layout>(std::move(layout)), std::move(values)});
}

Reference Encoder::AddArray(Type items, std::vector<Value> values) {
    return Add({Object::Kind::Array, std::make_shared<Layout>(Layout{std::move(items)}), std::move(values)});
}

}  // namespace Util::Nrbf
