#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// The faint lines behind the bricks, as many as the level has columns. Its node is the board's lower-left corner.
class BoardGrid : public Component {
    COMPONENT(BoardGrid, Component)
    void OnActivate() override;

    /// Tiled with the picture of one cell.
    SpriteRenderer* m_spriteRendererCells = nullptr;
};
