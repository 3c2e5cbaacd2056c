/*
 * Turns the JSON of a template into a tree of blueprints, and that tree into live nodes. The
 * constructor reads the node's own settings and looks up component factories, but keeps the
 * component values as JSON until Build. Fill then goes down the tree, attaching components,
 * binding roles and filling children, while one stack of owners lets each node link itself to
 * components on it or above it. Mistakes in a template surface as exceptions, either on reading or
 * on building.
 */
#include "engine/scene/Blueprint.h"

#include <cstdlib>
#include <ranges>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/TemplateKit.h"

namespace {

// A linked vector is grown to hold the place asked for, so this also bounds its size.
constexpr int kMaxPlace = 1000;

const std::pair<std::string_view, Rect> kNamedAnchors[] = {
    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"fill", {{0, 0}, {1, 1}}},       {"left", {{0, .5f}, {0, .5f}}},
    {"right", {{1, .5f}, {1, .5f}}},      {"top", {{.5f, 1}, {.5f, 1}}},    {"bottom", {{.5f, 0}, {.5f, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},       {"top-right", {{1, 1}, {1, 1}}},  {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},   {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},      {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, .5f}, {1, .5f}}},
    {"fill-y", {{.5f, 0}, {.5f, 1}}},
};

// A name, [x, y] or [min x, min y, max x, max y].
Rect ReadAnchors(const Json& json) {
    for (const auto& [name, anchors] : kNamedAnchors) {
        if (json.is_string() && json.get_ref<const std::string&>() == name) return anchors;
    }
    std::vector<float> v;
    if (json.is_array()) ReadValue(json, v);
    if (v.size() == 2) return {{v[0], v[1]}, {v[0], v[1]}};
    if (v.size() == 4) return {{v[0], v[1]}, {v[2], v[3]}};
    throw ContentError(fmt::format("{} is not an anchor", json.dump()));
}

}  // namespace

Blueprint::Blueprint(const Json& json) {
    ReadMember(json, "name", m_name);
    ReadMember(json, "tag", m_tag);
    if (std::string layer; ReadMember(json, "layer", layer)) m_layer = Layer(layer);
    ReadMember(json, "pos", m_position);
    ReadMember(json, "scale", m_scale);
    ReadMember(json, "angle", m_angle);
    ReadMember(json, "order", m_order);
    ReadMember(json, "active", m_isActive);
    ReadRectangle(json);

    std::vector<std::string> roles;
    ReadMember(json, "as", roles);
    for (const std::string& role : roles) m_roles.push_back(ParseRole(role));
    // A nameless node is called after the field of its first role: "Popup.title" names it "title".
    if (m_name.empty() && !roles.empty()) m_name = m_roles.front().field;

    for (const auto& [key, values] : json.items()) {
        if (!TemplateKit::IsComponentKey(key)) continue;
        const ComponentRegistry::Factory make = ComponentRegistry::Find(key);
        if (!make) throw ContentError(fmt::format("there is no component {}", key));
        m_parts.push_back({make, std::make_shared<Json>(values)});
    }
    if (const Json* children = MemberOf(json, "children")) {
        for (const Json& child : *children) m_children.emplace_back(child);
    }
}

void Blueprint::ReadRectangle(const Json& json) {
    ReadMember(json, "size", m_size);
    if (const Json* pivot = MemberOf(json, "pivot")) m_pivot = ReadAnchors(*pivot).Center();
    if (const Json* anchor = MemberOf(json, "anchor")) m_anchors = ReadAnchors(*anchor);

    std::vector<float> inset;
    if (!ReadMember(json, "inset", inset)) return;
    if (inset.size() != 4) throw ContentError("an inset is [left, top, right, bottom]");
    // Offsets from the parent's lower left and upper right corners: [10, 20, 30, 40] gives (10,
    // 40) and (-30, -20), hence a size of (-40, -60). They override "size", "anchor" and the x and
    // y of "pos". The pivot has to be read before, as the position depends on it.
    const Rect edges{{inset[0], inset[3]}, {-inset[2], -inset[1]}};
    m_anchors = {Vec2(0), Vec2(1)};
    m_size = edges.Size();
    m_position = Vec3(edges.At(m_pivot), m_position.z);
}

Blueprint::Role Blueprint::ParseRole(std::string text) {
    Role role;
    // "Popup.items[2]" gives class Popup, field items and place 2, while "items[]" and plain
    // "items" both take the next free place.
    if (const size_t bracket = text.find('['); bracket != std::string::npos) {
        const long place = text[bracket + 1] == ']' ? Field::kNextPlace : std::strtol(&text[bracket + 1], nullptr, 10);
        if (place < Field::kNextPlace || place > kMaxPlace) throw ContentError(text + " is out of range");
        role.place = static_cast<int>(place);
        text.erase(bracket);
    }
    if (const size_t dot = text.find('.'); dot != std::string::npos) {
        role.className = text.substr(0, dot);
        text.erase(0, dot + 1);
    }
    role.field = std::move(text);
    return role;
}

Node& Blueprint::Build(Node* parent) const {
    Node& node = Node::Create(m_name, parent);
    try {
        std::vector<Owner> owners;
        Fill(node, owners);
        // Waking waits until the whole tree is filled, so that no component is created while its
        // links are still unbound.
        node.Awaken();
    } catch (...) {
        node.Destroy();
        throw;
    }
    return node;
}

void Blueprint::Fill(Node& node, std::vector<Owner>& owners) const {
    node.m_tag = m_tag;
    node.m_layer = m_layer;
    node.m_position = m_position;
    node.m_scale = Vec3(m_scale, 1);
    node.m_eulerAngles.z = m_angle;
    node.m_size = m_size;
    node.m_anchorMin = m_anchors.min;
    node.m_anchorMax = m_anchors.max;
    node.m_pivot = m_pivot;
    node.m_order = m_order;
    node.SetActive(m_isActive);

    const size_t ownersAbove = owners.size();
    // Components come before roles, because a role may link to a component on this same node, and
    // the link may need one of the node's components as its target. Children come last, when all
    // owners above them are on the stack.
    for (const Part& part : m_parts) owners.push_back(AddComponent(node, part));
    for (const Role& role : m_roles) Bind(node, role, owners);
    for (const Blueprint& child : m_children) child.Fill(Node::Create(child.m_name, &node), owners);

    // Only this node and those below it can fill these links, so they are checked once the
    // children are done. Stopping at `ownersAbove` keeps the ancestors' components for the
    // siblings still to come. A list must have no gaps: "items[2]" alone fails.
    for (; owners.size() > ownersAbove; owners.pop_back()) {
        for (const Field& field : owners.back().fields.All()) {
            if (!field.isRequired || !field.link || field.isLinked(field.address)) continue;
            throw ContentError(fmt::format("{}.{} is not bound", owners.back().component->ClassName(), field.name));
        }
    }
}

Blueprint::Owner Blueprint::AddComponent(Node& node, const Part& part) {
    Owner owner{&node.Attach(part.make())};
    owner.component->ListFields(owner.fields);
    const auto fail = [&](std::string_view field, std::string_view reason) {
        throw ContentError(fmt::format("{}.{}: {}", owner.component->ClassName(), field, reason));
    };

    std::vector<const Field*> given;
    for (const auto& [key, value] : part.values->get_ref<const Json::object_t&>()) {
        const Field* field = owner.fields.Find(key);
        try {
            if (key == "enabled") {
                bool isEnabled = true;
                ReadValue(value, isEnabled);
                // This activates nothing yet, since the component has not been created.
                owner.component->SetEnabled(isEnabled);
            } else if (field && field->read) {
                field->read(field->address, value);
                given.push_back(field);
            } else {
                // A link has no `read`, so a link named here fails just like an unknown key.
                throw ContentError("there is no such value");
            }
        } catch (const std::exception& error) {
            fail(key, error.what());
        }
    }
    for (const Field& field : owner.fields.All()) {
        // Every key that was read counts as given, so a required sprite may be null but not left
        // out.
        if (field.isRequired && field.read && std::ranges::count(given, &field) == 0) fail(field.name, "it is not set");
    }
    return owner;
}

// The nearest component, on the node or above it, that has the field and can take the node.
void Blueprint::Bind(Node& node, const Role& role, const std::vector<Owner>& owners) {
    const Owner* refuser = nullptr;
    // Going backwards tries the nearest owners first. One that refuses does not end the search;
    // the first of them is remembered only to name it in the error. A class name must match
    // exactly, so a base class's name does not find a derived component.
    for (auto owner = owners.rbegin(); owner != owners.rend(); ++owner) {
        if (!role.className.empty() && owner->component->ClassName() != role.className) continue;
        const Field* field = owner->fields.Find(role.field);
        if (!field || !field->link) continue;
        if (field->link(field->address, node, role.place)) return;
        if (!refuser) refuser = &*owner;
    }
    if (!refuser) throw ContentError(fmt::format("no component has the link {}", role.field));
    throw ContentError(fmt::format("{}.{} is bound twice, or to a node without a component of its class",
                                   refuser->component->ClassName(), role.field));
}
