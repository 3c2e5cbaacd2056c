/*
 * Puts a brick's hit points and opacity on its number and picture. ResetEffects runs on both
 * activation and deactivation, so each use starts with the root at its origin and the number at
 * normal size.
 */
#include "stage/bricks/GameHpBrick.h"

#include "data/board/BaseBrickData.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

REGISTER_COMPONENT(GameHpBrick, m_animReduceHpEffect, m_transRoot, m_textHP, m_spriteRenderBlock);

void GameHpBrick::SetHp() {
    m_textHP->SetNumber(m_brickData->hp);
}

void GameHpBrick::EffectReduceHpItem() {
    m_animReduceHpEffect->Play("BrickReduceHpAnimation");
}

void GameHpBrick::AppearNewBlock() {
    // The call is virtual, so parts that a derived brick adds fade in too.
    FadeIn([this](float opacity) { SetOpacity(opacity); });
}

void GameHpBrick::ResetEffects() {
    m_transRoot->SetLocalPosition(Vec3(0));
    m_textHP->GetNode().SetScale(1);
}

void GameHpBrick::SetOpacity(float opacity) {
    m_spriteRenderBlock->SetAlpha(opacity);
    m_textHP->SetAlpha(opacity);
}
