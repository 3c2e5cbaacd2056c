/*
 * Shows the dynamite bundle, scaled to the cells of its record. SetData fits and resets the view
 * but leaves it hidden; AppearNewBlock or ShowFirstEffect then makes it visible. Hits darken the
 * picture for a moment, and ResetEffects returns both the colour and the entrance's offset and
 * scale to rest.
 */
#include "stage/bricks/GameBombBrick.h"

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "stage/bricks/BrickGeometry.h"
#include "util/Move.h"
#include "util/Tween.h"

REGISTER_COMPONENT(GameBombBrick, m_transRootFirstEffect, m_transBundle, m_boxCollider, m_curveAppearEffect);

namespace {

constexpr float kDrawnCells = 2;
constexpr float kHitBrightness = 0.3f;
constexpr float kHitSeconds = 0.1f;

/// Where its first cell must be for the enlarged bundle to be centred, on a board of the standard width.
constexpr Vec2 kIntroPosition{-0.975f, 1};
constexpr float kIntroLift = 200;
constexpr Vec3 kIntroScale{3, 3, 1};
constexpr float kIntroShrinkSeconds = 0.8f;
constexpr float kIntroHoldSeconds = 0.5f;
constexpr float kIntroMoveSeconds = 0.3f;

}  // namespace

void GameBombBrick::SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) {
    // This comes first because FitToCells reads the record that it stores.
    Base::SetData(std::move(brickData), std::move(actionCollisionBlock));
    FitToCells();
    SetHp();
    m_spriteRenderBlock->SetColor(Color::White());
    m_transRoot->SetActive(false);
}

void GameBombBrick::FitToCells() {
    const IVec2 cells = m_brickData->Cells();
    m_boxCollider->SetOffset(BrickGeometry::CenterOffset(cells));
    m_boxCollider->SetSize(BrickGeometry::ColliderExtent(cells));
    m_transBundle->SetLocalPosition(BrickGeometry::CenterOffset(cells));
    // The art is drawn for two cells, so a brick of 3 by 3 gets a scale of 1.5 and one of 2 by 2
    // stays at 1.
    m_transBundle->SetScale(Vec3(Vec2(cells) / kDrawnCells, 1));
}

void GameBombBrick::AppearNewBlock() {
    m_transRoot->SetActive(true);
    Base::AppearNewBlock();
}

void GameBombBrick::CollisionEffect() {
    // A hit during a running flash does not restart it.
    if (m_coroutineCollisionEffect) return;
    const auto darken = [this](float level) { m_spriteRenderBlock->SetColor({level, level, level, 1}); };
    m_coroutineCollisionEffect = Start(Util::Tween::TweenFloatPingPong(1, kHitBrightness, kHitSeconds, /*loopCount=*/1,
                                                                       EASING_TYPE::linear, {}, darken));
}

void GameBombBrick::ResetEffects() {
    Base::ResetEffects();
    m_spriteRenderBlock->SetColor(Color::White());
    // An entrance cut short would otherwise leave the bundle enlarged and away from its cells.
    m_transRootFirstEffect->SetLocalPosition(Vec3(0));
    m_transRootFirstEffect->SetScale(1);
}

Routine GameBombBrick::ShowFirstEffect() {
    // The caller runs this routine, so it may outlive the view.
    const Ref<Node> bundle = m_transRootFirstEffect;
    m_transRoot->SetActive(true);
    bundle->SetWorldPosition(Vec3(kIntroPosition.x * Board::ScaleFor(Data::Ingame::mapX), kIntroPosition.y,
                                  m_transRoot->WorldPosition().z - kIntroLift));
    bundle->SetScale(kIntroScale);
    // This is started but not awaited, so it runs alongside the hold and the move: 0.5 s of hold
    // and 0.3 s of move end together with the 0.8 s of shrinking.
    Start(Util::Tween::TweenScale(bundle, kIntroScale, Vec3(1), kIntroShrinkSeconds, m_curveAppearEffect));

    co_await Seconds(kIntroHoldSeconds);
    // The node may have been destroyed during the wait, in which case the reference tests false.
    if (!bundle) co_return;
    Routine land =
        Util::Move::MoveByTime(bundle, bundle->LocalPosition(), Vec3(0), /*isWorld=*/false, kIntroMoveSeconds);
    co_await land;
}
