#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// The scene on show: the template of that name, and whatever has been put at the top level since.
namespace Scenes {

/// Destroys every top-level node that is not kept across scenes, frees the textures, then builds the scene.
/// False when that fails.
bool Load(std::string_view name);
const std::string& CurrentName();

/// Destroys everything, kept or not.
void Clear();

/// The first component of that class anywhere, active or not, or nothing. It searches the whole tree.
template <class T>
T* Find() {
    const std::vector<T*> all = Node::Root().GetAll<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes
