/*
 * Turns template resources into live nodes. A path's JSON is expanded and parsed into a Blueprint,
 * which g_blueprints holds, and each Instantiate builds a tree from it; without a blueprint
 * nothing is built.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/TemplateKit.h"

namespace {

Resources::Cache<Blueprint> g_blueprints;

std::unique_ptr<Blueprint> LoadBlueprint(std::string_view path) {
    std::unique_ptr<Blueprint> blueprint;
    Resources::ReadJson(path, [&](const Json& json) {
        Json whole = TemplateKit::Expand(json);
        // Tests the file's own JSON, so a name inherited through "use" is replaced: "ui/Shop"
        // gives "Shop". Without a slash, npos + 1 is 0 and the whole path remains.
        if (!json.contains("name")) whole["name"] = path.substr(path.rfind('/') + 1);
        blueprint = std::make_unique<Blueprint>(whole);
    });
    return blueprint;
}

}  // namespace

Node* Instantiate(std::string_view path, Node* parent) {
    const Blueprint* blueprint = g_blueprints.Get(path, LoadBlueprint);
    if (!blueprint || (parent && parent->IsDestroyed())) return nullptr;
    try {
        return &blueprint->Build(parent);
    } catch (const ContentError& error) {
        Log::Error("{}: {}", path, error.what());
        return nullptr;
    }
}

void RejectInstance(Node& node, std::string_view path, std::string_view className) {
    Log::Error("{}: the root has no {}", path, className);
    node.Destroy();
}
