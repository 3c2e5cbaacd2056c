#pragma once

#include "engine/scene/Component.h"

class UIReadyBlock;
struct GameTileData;

/// One row of the ready screen's preview. It is equally wide whatever the number of its tiles.
class UIReadyScrollBlocks : public Component {
    COMPONENT(UIReadyScrollBlocks, Component)

public:
    /// From left to right; an empty cell holds nothing.
    using Tiles = std::vector<std::shared_ptr<const GameTileData>>;

    void SetData(const Tiles& tiles);

private:
    Node* m_transRootSize = nullptr;
    /// Grows to the widest map shown so far.
    std::vector<UIReadyBlock*> m_arrayBlock;
};
