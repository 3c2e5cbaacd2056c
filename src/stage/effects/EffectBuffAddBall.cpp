/*
 * Moves the icon of a collected buff in two stages, a drop down its own column and a later slide
 * to the side. Each stage has its own handle, so that the slide can wait for the drop.
 * ShowDropEffect must come first, because it stores the buff data that Slide reads at its end.
 */
#include "stage/effects/EffectBuffAddBall.h"

#include "data/board/GameBuffData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "shell/sprites/SpriteManager.h"
#include "stage/effects/EffectPlaces.h"
#include "util/Move.h"

namespace {

constexpr float kDropSpeed = 15;
constexpr float kSlideDelay = 0.1f;
constexpr float kSlideSpeed = 10;

}  // namespace

REGISTER_COMPONENT(EffectBuffAddBall, m_spriterRenderAddBall);

void EffectBuffAddBall::ShowDropEffect(GameBuffData& buffData, OnIcon onComplete) {
    // Shared ownership keeps the data alive until the slide has reported its type.
    m_buffData = buffData.Share<GameBuffData>();
    m_spriterRenderAddBall->SetSprite(SpriteManager::GetBuff(buffData.type));

    const Vec3 cell = GetCellPosi(buffData.posiX, buffData.posiY);
    const auto land = [=, this] { Call(onComplete, *this); };
    // Only the row changes: a buff at (3, 5) lands at (3, 0).
    Restart(m_coroutineEffect,
            Util::Move::MoveBySpeed(cell, GetCellPosi(buffData.posiX, 0), kDropSpeed, Mover(), land));
}

void EffectBuffAddBall::ShowSumEffect(Vec3 target, OnJoin onComplete, OnIcon onCompleteDelete) {
    // While a slide is running, a second call is dropped together with its callbacks, which are
    // never called.
    if (!m_coroutineSum) Restart(m_coroutineSum, Slide(target.x, std::move(onComplete), std::move(onCompleteDelete)));
}

Routine EffectBuffAddBall::Slide(float targetX, OnJoin onComplete, OnIcon onCompleteDelete) {
    // Waiting here means that the position below is read after the drop, not in mid-air.
    co_await m_coroutineEffect;
    const Vec3 from = GetNode().WorldPosition();
    // Only x comes from the target: from (1, -4) towards a target at (3, 2), the icon ends at (3,
    // -4).
    const Vec3 to(targetX, from.y, from.z);
    co_await Util::Move::MoveBySpeed(&GetNode(), from, to, true, false, kSlideDelay, kSlideSpeed, EASING_TYPE::linear);

    Call(onComplete, m_buffData->type);
    Call(onCompleteDelete, *this);
}
