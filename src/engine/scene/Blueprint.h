#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

/// One node of a template and all below it, read once and ready to be built many times.
class Blueprint {
public:
    /// From a node that TemplateKit has expanded. Throws a ContentError.
    explicit Blueprint(const Json& json);

    /// Builds the nodes, binds their fields and wakes them. After a ContentError nothing is left behind.
    Node& Build(Node* parent) const;

private:
    struct Part {
        ComponentRegistry::Factory make;
        std::shared_ptr<const Json> values;
    };
    /// "as": "Class.field[place]", where the class and the place may be left out.
    struct Role {
        std::string className;
        std::string field;
        int place = Field::kNextPlace;
    };
    /// A component whose links the nodes now being built may fill.
    struct Owner {
        Component* component;
        FieldList fields;
    };

    static Role ParseRole(std::string text);
    static Owner AddComponent(Node& node, const Part& part);
    static void Bind(Node& node, const Role& role, const std::vector<Owner>& owners);

    void ReadRectangle(const Json& json);
    void Fill(Node& node, std::vector<Owner>& owners) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    Layer m_layer;
    Vec3 m_position{0};
    Vec2 m_scale{1};
    float m_angle = 0;
    Vec2 m_size{0};
    Rect m_anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 m_pivot{0.5f};
    int m_order = 0;
    bool m_isActive = true;
    std::vector<Part> m_parts;
    std::vector<Role> m_roles;
    std::vector<Blueprint> m_children;
};
