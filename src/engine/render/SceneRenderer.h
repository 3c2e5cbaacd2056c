#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

class Drawable;

/// Draws the world and the canvases, back to front, into a list. It changes nothing of the game.
class SceneRenderer {
public:
    /// The list is good until the next call.
    const DrawList& Render();

private:
    struct Item {
        int order;
        float z;
        uint64_t creationOrder;
        Drawable* drawable;
    };

    void CollectAndSort();

    std::vector<Item> m_items;
    DrawList m_list;
};
