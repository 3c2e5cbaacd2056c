#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;
struct GameBigBrickData;
struct GameTileData;

/// One tile of the ready screen's preview.
class UIReadyBlock : public Component {
    COMPONENT(UIReadyBlock, Component)

public:
    /// From one tile to the next.
    static constexpr float kCellSize = 64;

    /// What belongs to a rescue map shows as nothing, and so do the further cells of a big brick.
    void SetData(const GameTileData* tile);

private:
    void ShowBigBrick(const GameBigBrickData& brick);
    void ShowStretched(const Sprite* sprite, Vec2 size, Vec2 position);

    Image* m_imgBlock = nullptr;
    /// A buff, or the mark on a brick.
    Image* m_imgETC = nullptr;
    const Sprite* m_spriteDynamite = nullptr;
};
