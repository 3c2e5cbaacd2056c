// The volley, from the shot to its end.
#include "stage/balls/GameBallManager.h"

#include "data/board/Board.h"
#include "data/controllers/IngameController.h"
#include "data/controllers/ShopController.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "stage/balls/BallDirectionLine.h"
#include "stage/balls/GameBallItem.h"
#include "stage/effects/GameEffectManager.h"
#include "util/Move.h"

REGISTER_COMPONENT(GameBallManager, m_effectManager, m_transRootMap, m_transRootBall, m_textBallCount,
                   m_transdummyStartBall, m_objEffectChangeOriginBall, m_transdummyArriveBall, m_objArriveLight,
                   m_spriteRendererStartBall, m_spriteRendererArriveBall, m_ballLine, m_spriteSkillBall,
                   m_objSplashEffect, m_objGripParticle, m_speed, m_shot);

namespace {

constexpr int kStepsBetweenBalls = 3;
constexpr float kSpeedUpFactor = 2;
constexpr float kSlideSpeed = 10;
constexpr float kCollectSeconds = 0.4f;
// The launcher keeps clear of the side walls.
constexpr float kFurthestLauncherX = 3.4f;

}  // namespace

void GameBallManager::OnActivate() {
    Listen(Controller::Shop::m_eventChangeBall, &GameBallManager::ChangeBallCount);
    Listen(Controller::Shop::m_eventChangeBall, &GameBallManager::SetBallSptite);
    Listen(Controller::Ingame::m_eventChangeSplash, &GameBallManager::SetBallSptite);
}

#if CAROM_DEVELOPER
void GameBallManager::OnFrame() {
    if (std::exchange(m_shot, false)) StartVolley(m_direction);
}

void GameBallManager::TestShot() {
    ShotBall(m_startBallPosi + Vec3(Random::Range(-1.f, 1.f), Random::Range(0.1f, 1.f), 0));
    // This has to follow the shot, because StartVolley clears the speed-up.
    SpeedUp();
}
#endif

void GameBallManager::Init(Action actionBallArrive) {
    m_mapSize = Board::ScaleFor(Data::Ingame::mapX);
    m_transRootMap->SetScale(m_mapSize);
    m_actionBallArrive = std::move(actionBallArrive);
    m_startBallPosi = m_arriveBallPosi = m_transRootBall->WorldPosition();
    // Both flags are cleared before their readers run: SetBallSptite compares the first with the
    // present mode, and SetReady counts the balls with the second.
    m_isSplashBall = false;
    m_isAddBallWithAds = false;
    SetGuideLineLength();
    SetBallSptite();
    m_objEffectChangeOriginBall->SetActive(false);
    SetReady();
}

void GameBallManager::SetReady() {
    m_isVolleyOver = false;
    m_isSpeedUp = false;
    m_shotBallPosi = m_startBallPosi;
    // The order matters. SetWaitBall compares only the waiting pool with the number owned, so
    // balls still in the other pools would be made a second time. ShowLauncher comes last to show
    // the final count.
    MoveWaitBall();
    SetWaitBall();
    ShowLauncher();
}

void GameBallManager::ShotBall(Vec3 target) {
    StartVolley(GetDirection(target));
}

void GameBallManager::StartVolley(Vec2 direction) {
    m_direction = direction;
    m_isSpeedUp = false;
    m_isCollectComplete = false;
    // What an undo, or a key broken by a booster, has left running belongs to the time before this volley.
    m_coroutineCollect.Stop();
    m_coroutineVolleyEnd.Stop();
    Restart(m_coroutineShot, ShotBall());
}

Routine GameBallManager::ShotBall() {
    while (!m_queueWaitBalls.empty()) {
        GameBallItem& ball = *m_queueWaitBalls.front();
        m_queueWaitBalls.pop_front();
        ball.GetNode().SetWorldPosition(m_startBallPosi);
        AddBall(ball, BALL_BELONG::SHOT);
        ball.ShotBall(m_direction, GetBallSpeed());
        // Once a ball has landed the text counts the arrivals, which a launch does not change.
        if (!m_isArriveBall) ChangeBallCount();
        // The gap is counted in physics steps, so the spacing of the balls does not depend on the
        // frame rate.
        for (int step = 0; step < kStepsBetweenBalls; ++step) co_await FixedStep();
    }
    m_transdummyStartBall->SetActive(false);
}

// With `m_speed` 10 on a board scaled to 0.5, a ball flies at 5, or at 10 once sped up.
float GameBallManager::GetBallSpeed() const {
    return m_mapSize * m_speed * (m_isSpeedUp ? kSpeedUpFactor : 1);
}

void GameBallManager::SpeedUp() {
    m_isSpeedUp = true;
    // Balls still waiting need no change, since ShotBall asks for the speed again at each launch.
    for (GameBallItem* ball : m_listShotBalls) ball->ChangeSpeed(GetBallSpeed());
}

void GameBallManager::CallbackOnCollisionEnd(GameBallItem& ball, float x) {
    Node& node = ball.GetNode();
    node.SetWorldPosition(Vec2(x, node.WorldPosition().y));
    // Only the first ball to land sets the gathering point. One that lands at x = 3.8 sets it to
    // 3.4, and slides there from 3.8 itself.
    if (!std::exchange(m_isArriveBall, true)) {
        m_arriveBallPosi = {std::clamp(x, -kFurthestLauncherX, kFurthestLauncherX), m_transRootBall->WorldPosition().y,
                            node.WorldPosition().z};
        ShowArrivalPoint();
        GatherBuffIcons();
    }

    const bool isLast = Ground(ball);
    // The slide starts before the stage is told. If that leads straight to SetReady, AddBall finds
    // the ball sliding and leaves it shown.
    MoveArriveBall(ball, isLast);
    if (isLast) EndVolley();
}

// A sawn ball joins the arrivals hidden and sets no arrival point, so if all end this way the
// launcher stays where it was. The last one has no slide to wait for, so the collection is
// complete at once.
void GameBallManager::CallbackOnCollisionSawtooth(GameBallItem& ball) {
    ball.SetActive(false);
    if (!Ground(ball)) return;
    m_isCollectComplete = true;
    EndVolley();
}

bool GameBallManager::Ground(GameBallItem& ball) {
    std::erase(m_listShotBalls, &ball);
    m_queueArriveBalls.push_back(&ball);
    // Both pools must be empty: the first ball can land while others still wait to be launched.
    return m_listShotBalls.empty() && m_queueWaitBalls.empty();
}

void GameBallManager::MoveArriveBall(GameBallItem& ball, bool isLast) {
    Node& node = ball.GetNode();
    const float speed = kSlideSpeed * (m_isSpeedUp ? kSpeedUpFactor : 1);
    Routine move = Util::Move::MoveBySpeed(&node, node.WorldPosition(), m_arriveBallPosi, /*isWorld=*/true,
                                           /*isUnscaleTime=*/false, speed);
    // If CollectBall replaces this slide, none of this runs, and its own timer sets
    // `m_isCollectComplete` instead.
    ball.Slide(std::move(move), [this, isLast] {
        if (isLast) m_isCollectComplete = true;
        ChangeBallCount();
        ShowArriveEffect();
    });
}

void GameBallManager::EndVolley() {
    m_coroutineVolleyEnd.Stop();
    // The flag and the launch point are set before the call, because the stage may answer with
    // SetReady, which clears the one and reads the other.
    m_isVolleyOver = true;
    m_startBallPosi = m_arriveBallPosi;
    Call(m_actionBallArrive);
}

void GameBallManager::RetrieveBall() {
    if (m_isVolleyOver) return;
    CollectBall();
    EndVolley();
}

void GameBallManager::RetrieveBallWaitTime(float time) {
    // A second call during the wait does not restart it. RetrieveBall still can end the volley
    // early, and EndVolley then stops this timer.
    if (m_isVolleyOver || m_coroutineVolleyEnd) return;
    CollectBall();
    m_coroutineVolleyEnd = Later(time, [this] { EndVolley(); });
}

void GameBallManager::RestoreStage() {
    m_coroutineVolleyEnd.Stop();
    // CollectBall gathers at the arrival point, so that is set back first.
    m_arriveBallPosi = m_shotBallPosi;
    CollectBall();
}

// Moves the launcher to the arrival point and brings every ball there.
void GameBallManager::CollectBall() {
    // Otherwise the routine would go on launching from the waiting pool, which is refilled below.
    m_coroutineShot.Stop();
    m_startBallPosi = m_arriveBallPosi;
    m_queueArriveBalls.insert(m_queueArriveBalls.end(), m_listShotBalls.begin(), m_listShotBalls.end());
    m_listShotBalls.clear();

    // The hidden ones have no way to go.
    for (GameBallItem* ball : m_queueArriveBalls) {
        if (!ball->IsActive()) continue;
        Node& node = ball->GetNode();
        ball->StopBall();
        ball->Slide(Util::Move::MoveByTime(&node, node.WorldPosition(), m_startBallPosi, true, kCollectSeconds),
                    [this] { ShowArriveEffect(); });
    }
    m_coroutineCollect.Stop();
    m_coroutineCollect = Later(kCollectSeconds, [this] { m_isCollectComplete = true; });

    // This empties the pool that the loop above walks, and AddBall hides any ball that is not
    // sliding, so it must come after the slides have started.
    MoveWaitBall();
    ShowLauncher();
}

void GameBallManager::SetNextRound() {
    // The booster's balls stop counting here, but the surplus is destroyed only when SetWaitBall
    // next runs.
    Controller::Ingame::SetAddBallWithItem(false);
    GatherBuffIcons();
    SetActiveGripParticle(true);
}
