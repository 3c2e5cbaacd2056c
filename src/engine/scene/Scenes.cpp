#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Template.h"

namespace {

std::string g_currentName;

// Until none is left, since a dying node may make another.
void DestroyTopLevel(bool includingKept) {
    for (bool hasDestroyed = true; std::exchange(hasDestroyed, false);) {
        for (Node* node : Node::Root().Children()) {
            if (node->IsKeptAcrossScenes() && !includingKept) continue;
            node->Destroy();
            hasDestroyed |= node->IsDestroyed();
        }
    }
}

}  // namespace

bool Scenes::Load(std::string_view name) {
    DestroyTopLevel(/*includingKept=*/false);
    Atlas::Clear();
    g_currentName = name;
    Log::Info("Scene = {}", name);
    return Instantiate(name) != nullptr;
}

const std::string& Scenes::CurrentName() {
    return g_currentName;
}

void Scenes::Clear() {
    // The scene goes first: it may still call on what is kept.
    DestroyTopLevel(/*includingKept=*/false);
    DestroyTopLevel(/*includingKept=*/true);
    g_currentName.clear();
}
