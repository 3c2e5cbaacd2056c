/*
 * Scales the grid like the board and divides the tiled size by the same scale, so smaller cells
 * mean more tiles over an unchanged area.
 */
#include "stage/flow/BoardGrid.h"

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(BoardGrid, m_spriteRendererCells);

void BoardGrid::OnActivate() {
    const float scale = Board::ScaleFor(Data::Ingame::mapX);
    GetNode().SetScale(scale);
    m_spriteRendererCells->SetSize(Vec2(Board::kStandardColumns, Board::kStandardRows) * ConstData::blockGap / scale);
}
