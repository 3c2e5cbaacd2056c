#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// Builds the template at `path` as the last child of `parent`, or at the top level, and runs its creation and
/// activation hooks. When the template is missing or faulty, it logs the path and the reason and gives nothing.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

/// Logs that the template's root lacks the component, and destroys what was built.
void RejectInstance(Node& node, std::string_view path, std::string_view className);

/// The same, giving the component of class T on the template's root.
template <class T>
T* Instantiate(std::string_view path, Node* parent = nullptr) {
    Node* node = Instantiate(path, parent);
    T* component = node ? node->Get<T>() : nullptr;
    if (node && !component) RejectInstance(*node, path, T::kClassName);
    return component;
}

/// Builds the template that is named like the class.
template <class T>
T* Instantiate(Node* parent = nullptr) {
    return Instantiate<T>(T::kClassName, parent);
}
