#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;
class UIReadyBlock;
struct GameTileData;

/// One row of the ready screen's preview. It is equally wide whatever the number of its tiles.
class UIReadyScrollBlocks : public Component {
    COMPONENT(UIReadyScrollBlocks, Component)

public:
    /// From left to right; an empty cell holds nothing.
    using Tiles = std::vector<std::shared_ptr<const GameTileData>>;

    /// `y` is the row's number on the map.
    void SetData(const Tiles& tiles, int y);

private:
    void SetRoom(int y, float middleColumn);

    Node* m_transRootSize = nullptr;
    /// Marks the place of the level's rescue room. The row through its middle carries it.
    Node* m_objRoom = nullptr;
    Image* m_imgMission = nullptr;
    std::vector<const Sprite*> m_arraySpriteMission;
    /// Grows to the widest map shown so far.
    std::vector<UIReadyBlock*> m_arrayBlock;
};
