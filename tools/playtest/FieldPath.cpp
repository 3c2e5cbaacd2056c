/*
 * Turns a path such as "Class.field[i]" into the node that the field refers to. It gathers the
 * active components of the class from the whole tree, picks one by age, and asks its field list
 * for the target. Mistakes in the path throw, while a component that is not there yet gives null,
 * so that callers can wait for it.
 */
#include "playtest/FieldPath.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "playtest/Play.h"

namespace {

void CollectActive(const Node& node, std::string_view className, std::vector<Component*>& found) {
    for (const auto& component : node.Components()) {
        if (component->IsActive() && component->ClassName() == className) found.push_back(component.get());
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) CollectActive(node.Child(i), className, found);
    }
}

}  // namespace

Node* FindField(const std::string& path, int nth) {
    const size_t dot = path.find('.');
    const size_t bracket = path.find('[');
    if (dot == std::string::npos) throw PlayFailure(fmt::format("\"{}\" is not Class.field", path));
    const std::string className = path.substr(0, dot);
    // For "Lobby.items[2]" the dot is at 5 and the bracket at 11, which leaves 5 letters, "items",
    // and place 2. Without a bracket the length becomes huge, and substr stops at the end.
    const std::string fieldName = path.substr(dot + 1, bracket - dot - 1);
    const int place = bracket == std::string::npos ? 0 : std::atoi(&path[bracket + 1]);
    if (!ComponentRegistry::Find(className)) throw PlayFailure(fmt::format("there is no class {}", className));

    std::vector<Component*> owners;
    CollectActive(Node::Root(), className, owners);
    if (nth < 0 || nth >= std::ssize(owners)) return nullptr;
    // The walk gives them in tree order, which changes when nodes are moved; the order of creation
    // does not.
    std::ranges::sort(owners, {}, &Component::CreationOrder);

    FieldList fields;
    owners[nth]->ListFields(fields);
    const Field* field = fields.Find(fieldName);
    if (!field || !field->target) throw PlayFailure(fmt::format("{} has no field {}", className, fieldName));
    return field->target(field->address, place);
}
