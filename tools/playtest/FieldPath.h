#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The node that "Class.field", or "Class.field[i]" for a list, refers to in the `nth` active component of that class,
/// in the order they were made. Nothing while there is no such component; a field that the class lacks fails the line.
Node* FindField(const std::string& path, int nth = 0);

/// The component of class T on that node.
template <class T>
T* FindField(const std::string& path, int nth = 0) {
    const Node* node = FindField(path, nth);
    return node ? node->Get<T>() : nullptr;
}
