#include "screens/levels/UIReadyScrollBlocks.h"

#include "data/board/Board.h"
#include "engine/scene/Fields.h"
#include "screens/levels/UIReadyBlock.h"
#include "shell/ui/Rows.h"

REGISTER_COMPONENT(UIReadyScrollBlocks, m_transRootSize);

void UIReadyScrollBlocks::SetData(const Tiles& tiles) {
    const int columns = static_cast<int>(tiles.size());
    m_transRootSize->SetScale(Board::ScaleFor(columns));
    BuildRows(m_arrayBlock, tiles.size(), m_transRootSize);

    const float middleColumn = (columns - 1) / 2.f;
    for (int x = 0; x < std::ssize(m_arrayBlock); ++x) {
        UIReadyBlock* block = m_arrayBlock[x];
        const GameTileData* tile = x < columns ? tiles[x].get() : nullptr;
        block->SetActive(tile != nullptr);
        block->GetNode().SetLocalPosition(Vec2((x - middleColumn) * UIReadyBlock::kCellSize, 0));
        block->SetData(tile);
    }
}
