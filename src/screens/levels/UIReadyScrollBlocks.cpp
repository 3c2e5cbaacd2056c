/*
 * Lays out one row of tiles around the middle of its root node, and on one particular row also
 * places the marker of the rescue room. Blocks are kept between calls, so a narrower map hides the
 * surplus ones.
 */
#include "screens/levels/UIReadyScrollBlocks.h"

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "screens/levels/UIReadyBlock.h"
#include "shell/ui/Rows.h"

REGISTER_COMPONENT(UIReadyScrollBlocks, m_transRootSize, m_objRoom, m_imgMission, m_arraySpriteMission);

void UIReadyScrollBlocks::SetData(const Tiles& tiles, int y) {
    const int columns = static_cast<int>(tiles.size());
    m_transRootSize->SetScale(Board::ScaleFor(columns));
    BuildRows(m_arrayBlock, tiles.size(), m_transRootSize);

    // With 9 columns the middle is 4 and the blocks run from -256 to 256; with 8 it is 3.5 and
    // they run from -224 to 224.
    const float middleColumn = (columns - 1) / 2.f;
    for (int x = 0; x < std::ssize(m_arrayBlock); ++x) {
        UIReadyBlock* block = m_arrayBlock[x];
        const GameTileData* tile = x < columns ? tiles[x].get() : nullptr;
        block->SetActive(tile != nullptr);
        block->GetNode().SetLocalPosition(Vec2((x - middleColumn) * UIReadyBlock::kCellSize, 0));
        block->SetData(tile);
    }
    SetRoom(y, middleColumn);
}

void UIReadyScrollBlocks::SetRoom(int y, float middleColumn) {
    const TableEventMapInfo& room = Data::Ingame::eventMapInfo;
    // A room with y = 4 and s = 2 is carried by row 5.
    const bool isCarried = room.Exists() && y == room.y + room.s / 2;
    m_objRoom->SetActive(isCarried);
    if (!isCarried) return;

    // The room spans s + 1 cells a side: s = 2 gives 192 units, centred one cell past x and y.
    const Vec2 centre = Vec2(room.x, room.y) + room.s / 2.f;
    m_objRoom->SetLocalPosition((centre - Vec2(middleColumn, y)) * UIReadyBlock::kCellSize);
    m_objRoom->SetSize(Vec2((room.s + 1) * UIReadyBlock::kCellSize));
    // The mission's number is the index, so the sprites must stand in the order of the enum; at()
    // throws beyond the end.
    m_imgMission->SetSprite(m_arraySpriteMission.at(static_cast<size_t>(Data::Ingame::mission)));
}
