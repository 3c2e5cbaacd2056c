/*
 * Draws one board tile with two images, one for the brick and one for a buff or a mark on the
 * brick. SetData first clears what the previous tile left, then picks the sprites by the tile's
 * concrete type; a type it doesn't test for stays blank. Big bricks and bombs go through
 * ShowStretched, which replaces the sprite's native size with a given one.
 */
#include "screens/levels/UIReadyBlock.h"

#include "data/board/BrickKinds.h"
#include "data/board/GameBuffData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/sprites/SpriteManager.h"

namespace {

using SpriteManager::GetBrick;

constexpr float kBrickSize = 63;
constexpr float kBrickGap = 1.28f;
constexpr float kQuarterTurn = 90;
const Vec2 kDynamiteSize(128, 139);
const Vec2 kDynamitePosition(32, 40);

// No sprite hides the image.
void Show(Image* image, const Sprite* sprite) {
    image->SetActive(sprite != nullptr);
    image->SetSprite(sprite);
    if (sprite) image->SetNativeSize();
}

}  // namespace

REGISTER_COMPONENT(UIReadyBlock, m_imgBlock, m_imgETC, m_spriteDynamite);

void UIReadyBlock::SetData(const GameTileData* tile) {
    // A block can be filled again with another tile, and just some of the branches set a position
    // or an angle. Without this reset an ordinary brick could keep the offset of a big one.
    m_imgBlock->GetNode().SetLocalPosition(Vec2(0));
    m_imgBlock->GetNode().SetAngle(0);
    m_imgBlock->SetActive(false);
    m_imgETC->SetActive(false);
    if (!tile) return;

    if (const auto* buff = tile->As<GameBuffData>()) {
        Show(m_imgETC, SpriteManager::GetReadyBuff(buff->type));
    } else if (const auto* normal = tile->As<GameNormalBrickData>()) {
        Show(m_imgBlock, GetBrick(normal->type, normal->color));
        // The rotation counts quarter turns, so a value of 3 gives 270 degrees.
        m_imgBlock->GetNode().SetAngle(static_cast<int>(normal->rotation) * kQuarterTurn);
        Show(m_imgETC, SpriteManager::GetReadyEventBrick(normal->eventType));
    } else if (const auto* big = tile->As<GameBigBrickData>()) {
        ShowBigBrick(*big);
    } else if (const auto* shuttered = tile->As<GameOpenCloseBrickData>()) {
        Show(m_imgBlock, GetBrick(shuttered->type, shuttered->color));
        Show(m_imgETC, Sprite::Find("block/Block_open"));
    } else if (tile->As<GameUnbreakBrickData>()) {
        Show(m_imgBlock, GetBrick(BRICK_SHAPE::unbreakable, BRICK_COLOR_TYPE::blue));
    } else if (tile->As<GameTransparentBrickData>()) {
        Show(m_imgBlock, GetBrick(BRICK_SHAPE::transparency, BRICK_COLOR_TYPE::blue));
    } else if (tile->As<GameBombBrickData>()) {
        ShowStretched(m_spriteDynamite, kDynamiteSize, kDynamitePosition);
    }
}

// Two by two cells give a size of 2 * 63 + 1 * 1.28 = 127.28 each way and a shift of 1 * 64 / 2 =
// 32. A side of one cell has no seam and isn't shifted.
void UIReadyBlock::ShowBigBrick(const GameBigBrickData& brick) {
    const Vec2 cells(brick.Cells());
    const Vec2 seams = cells - Vec2(1);
    ShowStretched(GetBrick(brick.type, brick.color), cells * kBrickSize + seams * kBrickGap, seams * (kCellSize / 2));
}

void UIReadyBlock::ShowStretched(const Sprite* sprite, Vec2 size, Vec2 position) {
    // Show gives a sprite its native size, so SetSize has to come after it.
    Show(m_imgBlock, sprite);
    m_imgBlock->GetNode().SetSize(size);
    m_imgBlock->GetNode().SetLocalPosition(position);
}
