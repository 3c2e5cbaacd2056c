/*
 * Fits a brick's pictures to its record and plays two separate effects on a hit: an overlay that
 * fades while the number pops, and a splash outline that appears only while enableSplash is set.
 * SetData hands the record to the base, then lets the derived class fit the view through SetUp.
 * The outline is built late, from the current record, and each new record discards it.
 * ResetEffects hides whatever an interrupted effect has left on show.
 */
#include "stage/bricks/GameFlashBrick.h"

#include "data/views/BrickData.h"
#include "data/views/IngameData.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "shell/sprites/SpriteManager.h"
#include "stage/bricks/BrickGeometry.h"
#include "stage/bricks/SplashLightningEffect.h"
#include "util/Tween.h"

REGISTER_COMPONENT(GameFlashBrick, m_spriteCollisionEffectFront, m_spriteSplashEffect, Optional(m_spriteRenderShadow),
                   m_objEffectSplash);

namespace {

constexpr float kFlashOpacity = 0.9f;
constexpr float kFlashHoldSeconds = 0.05f;
constexpr float kFlashFadeSeconds = 0.06f;
constexpr Vec3 kLabelPopScale{1.7f, 1.7f, 1};
constexpr float kLabelPopSeconds = 0.1f;
constexpr float kSplashSeconds = 0.1f;
constexpr Vec2 kShadowOffset{0.1f, -0.1f};

}  // namespace

// SetOpacity comes last and is virtual, so a derived brick works out its opacity from the new
// record and from the state that SetUp has left.
void GameFlashBrick::SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) {
    Base::SetData(std::move(brickData), std::move(actionCollisionBlock));
    // The outline was shaped for the previous record. SplashFlash builds another when it finds
    // this pointer null.
    Destroy(std::exchange(m_splashLightningEffect, nullptr));
    SetUp();
    SetHp();
    SetOpacity(1);
}

// A shape without data gives an empty list, and the splash outline then switches off all its
// edges.
std::vector<Vec2> GameFlashBrick::ShapePoints() const {
    const BrickShapeData* shape = Data::Brick::GetBrickShapeData(m_brickData->type, Rotation());
    return shape ? shape->arrayPoints : std::vector<Vec2>();
}

std::array<SpriteRenderer*, 4> GameFlashBrick::Sprites() const {
    return {m_spriteRenderBlock, m_spriteCollisionEffectFront, m_spriteSplashEffect, m_spriteRenderShadow};
}

// The overlay takes the very sprite of the block, so the flash covers it exactly.
void GameFlashBrick::Dress(BRICK_COLOR_TYPE color) {
    const BRICK_SHAPE shape = m_brickData->type;
    m_spriteRenderBlock->SetSprite(SpriteManager::GetBrick(shape, color));
    m_spriteCollisionEffectFront->SetSprite(m_spriteRenderBlock->GetSprite());
    m_spriteSplashEffect->SetSprite(SpriteManager::GetSplash(shape));
    if (m_spriteRenderShadow) m_spriteRenderShadow->SetSprite(SpriteManager::GetShadow(shape));
}

void GameFlashBrick::PlaceLabelInShape() {
    if (const BrickHpPosiData* place = Data::Brick::GetBrickHpPosiData(m_brickData->type, Rotation())) {
        m_textHP->GetNode().SetLocalPosition(Vec2(place->posi));
    }
}

// Sprites and collider share one centre, which keeps the picture and the hit area together; only
// the shadow is shifted. The number follows the record's own centre instead.
void GameFlashBrick::CoverCells(BoxCollider& collider, Vec2 spriteSize) {
    const IVec2 cells = m_brickData->Cells();
    const Vec2 center = BrickGeometry::CenterOffset(cells);
    for (SpriteRenderer* sprite : Sprites()) {
        if (!sprite) continue;
        sprite->SetSize(spriteSize);
        sprite->GetNode().SetLocalPosition(sprite == m_spriteRenderShadow ? center + kShadowOffset : center);
    }
    collider.SetOffset(center);
    collider.SetSize(BrickGeometry::ColliderExtent(cells));
    m_textHP->GetNode().SetLocalPosition(Vec2(m_brickData->centerX, m_brickData->centerY));
}

void GameFlashBrick::TurnSprites(float degrees) {
    for (SpriteRenderer* sprite : Sprites()) {
        if (sprite) sprite->GetNode().SetAngle(degrees);
    }
}

// The hit overlay is left out, because its alpha belongs to the running flash.
void GameFlashBrick::SetOpacity(float opacity) {
    Base::SetOpacity(opacity);
    if (m_spriteRenderShadow) m_spriteRenderShadow->SetAlpha(opacity);
}

void GameFlashBrick::CollisionEffect() {
    if (!IsActive()) return;
    // A hit during a flash does not start it again, whereas each splash hit begins the splash
    // anew.
    if (!m_coroutineCollisionEffect) StartHitFlash();
    if (Data::Ingame::enableSplash) Restart(m_coroutineSplashEffect, SplashFlash());
}

void GameFlashBrick::StartHitFlash() {
    SpriteRenderer* flash = m_spriteCollisionEffectFront;
    flash->SetActive(true);
    // With a hold of 0.05 seconds and a fade of 0.06, one flash takes about 0.11 seconds.
    m_coroutineCollisionEffect = Start(Util::Tween::TweenFloat(
        kFlashOpacity, 0, kFlashFadeSeconds, kFlashHoldSeconds, /*isUnscaleTime=*/false, EASING_TYPE::linear,
        [flash] { flash->SetActive(false); }, [flash](float alpha) { flash->SetAlpha(alpha); }));
    Start(Util::Tween::TweenScalePingPong(&m_textHP->GetNode(), Vec3(1), kLabelPopScale, kLabelPopSeconds));
}

Routine GameFlashBrick::SplashFlash() {
    if (!m_splashLightningEffect) {
        m_splashLightningEffect = Instantiate<SplashLightningEffect>(m_transRoot);
        const IVec2 cells = m_brickData->Cells();
        // The points describe a single cell, so the effect also needs the number of cells to
        // stretch them.
        if (m_splashLightningEffect) m_splashLightningEffect->SetData(ShapePoints(), cells.x, cells.y);
    }
    ShowSplash(true);
    // A routine that is stopped here never reaches the line that hides the splash, which is why
    // ResetEffects hides it as well.
    co_await Seconds(kSplashSeconds);
    ShowSplash(false);
}

void GameFlashBrick::ShowSplash(bool isShown) {
    m_objEffectSplash->SetActive(isShown);
    if (m_splashLightningEffect) m_splashLightningEffect->SetActive(isShown);
}

void GameFlashBrick::ResetEffects() {
    Base::ResetEffects();
    m_spriteCollisionEffectFront->SetActive(false);
    ShowSplash(false);
}
