// The node's life and its place in the tree. NodeTransform.cpp has its geometry.
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

std::vector<std::unique_ptr<Node>> g_destroyed;
int g_nodeCount = 0;

bool IsAtOrBelow(const Node& node, const Node& top) {
    return &node == &top || (node.Parent() && IsAtOrBelow(*node.Parent(), top));
}

}  // namespace

Node::Node() {
    ++g_nodeCount;
}

Node::~Node() {
    --g_nodeCount;
}

Node& Node::Root() {
    static Node root;
    return root;
}

Node& Node::Create(std::string name, Node* parent) {
    if (!parent) parent = &Root();
    Node& node = *parent->m_children.emplace_back(new Node);
    node.m_name = std::move(name);
    node.m_parent = parent;
    node.m_isActive = parent->m_isActive;
    if (parent->IsDestroyed()) node.MarkDestroyed();
    return node;
}

void Node::FreeDestroyed() {
    std::exchange(g_destroyed, {}).clear();
}

int Node::Count() {
    return g_nodeCount;
}

void Node::Destroy() {
    if (m_isDying || IsDestroyed()) return;
    m_isDying = true;
    RefreshActive();
    if (IsDestroyed()) return;  // a hook has destroyed a parent
    g_destroyed.push_back(Detach());

    // Every hook runs before any Ref empties, so a dying node can still reach its own parts, or move one to safety.
    for (Component* component : GetAll<Component>()) {
        if (!IsAtOrBelow(component->GetNode(), *this)) continue;
        if (std::exchange(component->m_isCreated, false)) component->OnDestroy();
    }
    Retire();
}

void Node::Retire() {
    for (const auto& component : m_components) component->Retire();
    for (const auto& child : m_children) child->Retire();
    MarkDestroyed();
}

std::string Node::Path() const {
    return Parent() ? m_parent->Path() + '/' + m_name : m_name;
}

void Node::SetLayer(Layer layer) {
    m_layer = layer;
    // Colliders follow their layer the way they follow their place.
    if (!m_isWatched) return;
    for (const auto& component : m_components) component->OnMoved();
}

void Node::SetActive(bool isActive) {
    if (std::exchange(m_isActiveSelf, isActive) != isActive) RefreshActive();
}

void Node::RefreshActive() {
    const bool wasActive = m_isActive;
    RefreshActiveFlags();
    // A hook above may be taking this node out of a tree whose deactivation has not reached its components yet.
    if (!wasActive || !m_isActive) RefreshComponents();
}

void Node::RefreshActiveFlags() {
    const bool isActive = m_isActiveSelf && !m_isDying && m_parent->m_isActive;
    if (std::exchange(m_isActive, isActive) == isActive) return;
    for (const auto& child : m_children) child->RefreshActiveFlags();
}

// Hooks may change anything, so this walks copies and lets each component compare its state with its node's.
void Node::RefreshComponents() {
    const auto refreshOwn = [this] {
        for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->RefreshActive();
    };
    if (!m_isActive) refreshOwn();
    for (Node* child : Children()) child->RefreshComponents();
    refreshOwn();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_node = this;
    // It is freed with this node at the end of the frame, so it must start nothing that lasts longer.
    if (IsDestroyed()) component->Retire();
    return *m_components.emplace_back(std::move(component));
}

void Node::Awaken() {
    RefreshActiveFlags();
    CreateComponents();
    RefreshComponents();
}

void Node::CreateComponents() {
    for (Node* child : Children()) child->CreateComponents();
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->Create();
}

void Node::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : m_components) visit(*component);
    for (const auto& child : m_children) child->VisitComponents(visit);
}

Node* Node::Parent() const {
    return m_parent == &Root() ? nullptr : m_parent;
}

void Node::SetParent(Node* parent) {
    if (!parent) parent = &Root();
    if (m_isDying || IsDestroyed()) return;
    if (parent->IsDestroyed()) return Destroy();
    parent->m_children.push_back(Detach());
    m_parent = parent;
    MarkWorldStale();
    RefreshActive();
}

// The node keeps pointing at its parent, so a destroyed one still knows where it was until it is freed.
std::unique_ptr<Node> Node::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

void Node::KeepAcrossScenes() {
    if (Parent()) SetParent(nullptr);
    m_isKeptAcrossScenes = true;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view name) const {
    std::vector<Node*> queue = Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->m_name == name) return queue[i];
        const std::vector<Node*> below = queue[i]->Children();
        queue.insert(queue.end(), below.begin(), below.end());
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (m_isDying || IsDestroyed()) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_parent->m_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

void Destroy(Node* node) {
    if (node) node->Destroy();
}

void Destroy(Component* component) {
    if (component) component->GetNode().Destroy();
}
