/*
 * Shows a brick whose picture depends on its shape alone: SetHp picks the blue sprite and never
 * reads the hit points.
 */
#include "stage/bricks/GameUnbreakeBrick.h"

#include "data/board/BaseBrickData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "shell/sprites/SpriteManager.h"

REGISTER_COMPONENT(GameUnbreakeBrick, m_spriteRenderBlock);

void GameUnbreakeBrick::SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) {
    Base::SetData(std::move(brickData), std::move(actionCollisionBlock));
    SetHp();
    // A fade that was cut short could have left the sprite partly transparent.
    m_spriteRenderBlock->SetAlpha(1);
}

void GameUnbreakeBrick::SetHp() {
    m_spriteRenderBlock->SetSprite(SpriteManager::GetBrick(m_brickData->type, BRICK_COLOR_TYPE::blue));
}

void GameUnbreakeBrick::AppearNewBlock() {
    FadeIn([this](float opacity) { m_spriteRenderBlock->SetAlpha(opacity); });
}
