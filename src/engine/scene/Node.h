#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// A thing in the scene: a place in the tree, a transform, a rectangle and some components.
///
/// y points up and angles are degrees, counter-clockwise. A world node is measured in world units and usually has no
/// size; a node under a canvas is measured in design pixels and hangs from anchors on its parent's rectangle.
class Node final : public Referable {
public:
    /// The invisible parent of all top-level nodes.
    static Node& Root();
    /// A new, empty, last child of `parent`, or a new top-level node.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// Frees what was destroyed; the end of every frame does.
    static void FreeDestroyed();
    /// How many nodes exist.
    static int Count();

    ~Node();

    /// Deactivates the node and all below it at once, and frees them at the end of the frame. Twice does nothing.
    void Destroy();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top level down to this node, for messages.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer);

    /// True when this node and all above it are switched on.
    bool IsActive() const { return m_isActive; }
    bool IsActiveSelf() const { return m_isActiveSelf; }
    void SetActive(bool isActive);

    // ---- The tree

    /// Nothing for a top-level node.
    Node* Parent() const;
    /// Makes this the last child of `parent`, or a top-level node. The local transform stays as it is.
    void SetParent(Node* parent);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children[index]; }
    /// A copy of the list, safe to walk while children come and go.
    std::vector<Node*> Children() const;
    /// The nearest node of that name below this one, or nothing.
    Node* Find(std::string_view name) const;
    int SiblingIndex() const;
    /// An index out of range gives the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount()); }

    // ---- Components

    template <class T>
    T& Add() {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Awaken();
        return component;
    }

    /// The first component of that class on this node, or nothing.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The same, looking here and then upwards.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !m_parent ? match : m_parent->GetInParents<T>();
    }

    /// Every component of that class here and below, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        VisitComponents([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // ---- The transform. Setters that take a Vec2 leave z as it is.

    /// From the anchors to this node's pivot. In the world, and with the default anchors, it is the local position.
    Vec2 AnchoredPosition() const { return m_position; }
    void SetAnchoredPosition(Vec2 position);
    /// From the parent's pivot.
    Vec3 LocalPosition() const { return m_position + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_position.z)); }
    Vec3 WorldPosition() const { return {World().matrix.origin, World().z}; }
    void SetWorldPosition(Vec3 position);
    void SetWorldPosition(Vec2 position);

    Vec3 Scale() const { return m_scale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale, scale, 1)); }
    /// The lengths of the node's axes in the world.
    Vec2 WorldScale() const { return World().matrix.Scale(); }

    /// Turns about x and y are seen flat on: 180° about y is a mirror image.
    Vec3 EulerAngles() const { return m_eulerAngles; }
    void SetEulerAngles(Vec3 degrees);
    float Angle() const { return m_eulerAngles.z; }
    void SetAngle(float degrees) { SetEulerAngles({m_eulerAngles.x, m_eulerAngles.y, degrees}); }
    float WorldAngle() const { return AngleOf(World().matrix.xAxis); }

    const Affine& WorldMatrix() const { return World().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // ---- The rectangle

    Vec2 Size() const;
    /// True when nothing has given it a size: neither SetSize nor anchors that stretch.
    bool IsSizeless() const { return m_size == Vec2(0) && m_anchorMin == m_anchorMax; }
    /// Along an axis whose anchors are apart, `size` is added to their distance.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, m_size.y}); }
    void SetHeight(float height) { SetSize({m_size.x, height}); }
    /// Anchors are fractions of the parent's rectangle, and the pivot of this one: (0, 0) is the lower left.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    /// The rectangle in this node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

    // ---- Drawing

    /// The world draws by this order, added up from the top of the tree, and then by z, smaller in front.
    void SetOrder(int order);
    int WorldOrder() const { return World().order; }
    bool IsOnCanvas() const { return World().isOnCanvas; }
    void MarkAsCanvas();

    /// Whether a top-level node outlives its scene.
    bool IsKeptAcrossScenes() const { return m_isKeptAcrossScenes; }
    /// Makes this a top-level node that does.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class Blueprint;

    struct WorldState {
        Affine matrix;
        float z = 0;
        int order = 0;
        bool isOnCanvas = false;
    };

    Node();

    Component& Attach(std::unique_ptr<Component> component);
    /// Creates the components here and below that are new, and activates those that should be.
    void Awaken();
    void CreateComponents();
    void RefreshActive();
    void RefreshActiveFlags();
    void RefreshComponents();
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    void Retire();
    std::unique_ptr<Node> Detach();

    Vec2 AnchorPoint() const;
    const WorldState& World() const {
        if (m_isWorldStale) RefreshWorld();
        return m_world;
    }
    void RefreshWorld() const;
    void MarkWorldStale();

    mutable WorldState m_world;
    mutable bool m_isWorldStale = true;
    bool m_isActiveSelf = true;
    bool m_isActive = true;
    bool m_isDying = false;
    bool m_isWatched = false;
    bool m_isCanvas = false;
    bool m_isKeptAcrossScenes = false;

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position{0};
    Vec3 m_scale{1};
    Vec3 m_eulerAngles{0};
    Vec2 m_size{0};
    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    int m_order = 0;
    Layer m_layer;
    std::string m_name;
    std::string m_tag = "Untagged";
};

/// Destroys the node, or the component's node. An absent one is skipped.
void Destroy(Node* node);
void Destroy(Component* component);
