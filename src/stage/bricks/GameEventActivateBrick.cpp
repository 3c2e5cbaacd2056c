#include "stage/bricks/GameEventActivateBrick.h"

#include "data/board/BaseBrickData.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "stage/bricks/BrickGeometry.h"

REGISTER_COMPONENT(GameEventActivateBrick, m_boxCollider, m_arrayMarks, m_markSprites);

namespace {

/// How large the marks are, and how far in from the brick's ends.
struct MarkFit {
    float scale;
    float inset;
};
constexpr MarkFit kRoomyMarks{0.62f, 0.24f};
/// In a single cell they sit on the frame, to leave the number clear.
constexpr MarkFit kTightMarks{0.42f, 0.09f};

}  // namespace

void GameEventActivateBrick::SetUp() {
    Dress(BRICK_COLOR_TYPE::MAX);
    SetBrickSize();
    SetMarks();
}

// The picture always lies along the brick's longer side.
void GameEventActivateBrick::SetBrickSize() {
    const Vec2 extent = BrickGeometry::SpriteExtent(m_brickData->Cells());
    const bool isWide = extent.x > extent.y;
    CoverCells(*m_boxCollider, isWide ? extent : Vec2(extent.y, extent.x));
    TurnSprites(isWide ? 0 : 90);
}

void GameEventActivateBrick::SetMarks() {
    const IVec2 cells = m_brickData->Cells();
    const MarkFit fit = cells == IVec2(1) ? kTightMarks : kRoomyMarks;
    const Vec2 longAxis = cells.x > cells.y ? Vec2(1, 0) : Vec2(0, 1);
    const int group = static_cast<int>(m_brickData->type) - static_cast<int>(BRICK_SHAPE::event_1);

    Vec2 toEnd = longAxis * (BrickGeometry::SpriteExtent(cells) / 2.f - fit.inset);
    for (SpriteRenderer* mark : m_arrayMarks) {
        mark->SetSprite(m_markSprites.at(group));
        mark->GetNode().SetScale(fit.scale);
        mark->GetNode().SetLocalPosition(BrickGeometry::CenterOffset(cells) + toEnd);
        toEnd = -toEnd;
    }
}

void GameEventActivateBrick::SetOpacity(float opacity) {
    Base::SetOpacity(opacity);
    for (SpriteRenderer* mark : m_arrayMarks) mark->SetAlpha(opacity);
}
