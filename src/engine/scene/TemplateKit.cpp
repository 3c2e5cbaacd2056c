/*
 * Expands the shorthands of a template into plain node JSON by recursion. ExpandNode starts from
 * the piece that "use" names, or from an empty object, and Apply then writes the node's own keys
 * over it. Children and used pieces go back through ExpandNode with a growing depth, while
 * overrides of named parts go back through Apply. Faults in the content leave as a ContentError
 * for the caller to report.
 */
#include "engine/scene/TemplateKit.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"

namespace {

constexpr int kMaxDepth = 40;
constexpr int kMaxRepeat = 1000;
constexpr std::string_view kNodeKeys[] = {"name",  "pos",   "scale",  "angle", "size", "anchor",
                                          "inset", "pivot", "active", "layer", "tag",  "order"};

Json ExpandNode(const Json& node, int depth);

Json LoadKitPiece(const Json& use, int depth) {
    std::string path;
    ReadValue(use, path);
    // Pieces are held unexpanded and expanded anew for each use, so depth counts the whole chain,
    // and a piece that uses itself ends in an error instead of endless recursion.
    static Resources::Cache<Json> pieces;
    const Json* piece = pieces.Get(path, [](std::string_view file) {
        std::unique_ptr<Json> json;
        Resources::ReadJson(file, [&](const Json& read) { json = std::make_unique<Json>(read); });
        return json;
    });
    if (!piece) throw ContentError(fmt::format("cannot use \"{}\"", path));
    return ExpandNode(*piece, depth + 1);
}

// Nearest first, like Node::Find.
Json* FindPart(Json& node, const std::string& name) {
    // The queue points into the tree, which must not gain or lose children during the search.
    for (std::deque<Json*> queue{&node}; !queue.empty(); queue.pop_front()) {
        if (!queue.front()->contains("children")) continue;
        for (Json& child : (*queue.front())["children"]) {
            if (child.value("name", "") == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void AppendAll(Json& list, const Json& oneOrMany) {
    for (const Json& item : oneOrMany.is_array() ? oneOrMany : Json::array({oneOrMany})) list.push_back(item);
}

// A null removes a component that the used piece brought along. Otherwise nested objects merge key
// by key, while arrays and plain values are replaced whole.
void MergeComponent(Json& node, const std::string& className, const Json& values) {
    if (values.is_null()) {
        node.erase(className);
        return;
    }
    if (!node.contains(className)) node[className] = Json::object();
    node[className].update(values, /*merge_objects=*/true);
}

void AppendChildren(Json& node, const Json& children, int depth) {
    for (const Json* child : ItemsOf(children)) {
        int copies = 1;
        ReadMember(*child, "repeat", copies);
        if (copies > kMaxRepeat) throw ContentError("too many copies");
        // Expanded once and then copied. A repeat of 0 adds no child, but the child is still
        // expanded, so its errors show.
        const Json expanded = ExpandNode(*child, depth + 1);
        while (copies-- > 0) node["children"].push_back(expanded);
    }
}

// Writes what `changes` says over `node`, which is already expanded.
void Apply(Json& node, const Json& changes, int depth) {
    if (!changes.is_object()) throw ContentError(fmt::format("expected a node, not {:.60}", changes.dump()));
    // The order of the cases settles clashes: a key with a capital is taken as a component, so a
    // part named "Title" cannot be overridden by name.
    for (const auto& [key, value] : changes.items()) {
        if (key == "use" || key == "repeat") continue;
        if (key == "children") {
            AppendChildren(node, value, depth);
        } else if (key == "as") {
            AppendAll(node["as"], value);
        } else if (key == "component") {
            MergeComponent(node, value.get<std::string>(), Json::object());
        } else if (TemplateKit::IsComponentKey(key)) {
            MergeComponent(node, key, value);
        } else if (std::ranges::count(kNodeKeys, key) > 0) {
            node[key] = value;
        } else if (Json* part = FindPart(node, key)) {
            Apply(*part, value, depth + 1);
        } else {
            throw ContentError(fmt::format("\"{}\" is neither a property nor the name of a part", key));
        }
    }
}

Json ExpandNode(const Json& node, int depth) {
    if (depth > kMaxDepth) throw ContentError("nested too deeply; does a template use itself?");
    const Json* use = MemberOf(node, "use");
    Json result = use ? LoadKitPiece(*use, depth) : Json::object();
    Apply(result, node, depth);
    return result;
}

}  // namespace

Json TemplateKit::Expand(const Json& node) {
    return ExpandNode(node, 0);
}

bool TemplateKit::IsComponentKey(std::string_view key) {
    return (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) || ComponentRegistry::Find(key);
}
