// What the player sees on the floor line: the launcher, the arrival point, the count and the aim guide.
#include "data/views/BallData.h"
#include "data/views/IngameData.h"
#include "engine/text/Text.h"
#include "stage/balls/BallDirectionLine.h"
#include "stage/balls/BallLook.h"
#include "stage/balls/GameBallManager.h"
#include "util/Tween.h"

namespace {

constexpr Vec2 kUp{0, 1};
// The flattest shot goes this far sideways for each unit that it rises.
constexpr float kFlattestSlope = 15;

constexpr float kCountGap = 0.2f;
// From this x on, the count stands on the left of its ball.
constexpr float kCountFlipX = 2;

constexpr Vec3 kPulseScale{1.5f, 1.5f, 1};
constexpr float kPulseSeconds = 0.1f;
constexpr float kSplashEffectSeconds = 1.5f;
constexpr float kChangeBackSeconds = 0.6f;

}  // namespace

// Scales the offset to a rise of 1 and normalises it. An offset of (3, -4) has rise 4 and gives
// (0.75, 1), so (0.6, 0.8). For (30, 1) the rise is lifted to 30 / 15 = 2, which gives the
// flattest slope, (15, 1).
Vec2 GameBallManager::GetDirection(Vec3 target) const {
    const Vec2 offset = target - m_startBallPosi;
    // This also covers a target right on the launcher, where the division below would be 0 / 0.
    if (offset.x == 0) return kUp;
    const float rise = std::max(std::abs(offset.y), std::abs(offset.x) / kFlattestSlope);
    return Normalized(Vec2(offset.x / rise, 1));
}

void GameBallManager::SetActiveDirectionLine(bool isActive, bool showEffect) {
    // The aim goes back to straight up only when the guide was hidden; a repeated call while
    // aiming keeps the present direction.
    if (isActive && !m_ballLine->IsActive()) {
        m_direction = kUp;
        m_ballLine->SetDirectionPosition(kUp, /*isGuide=*/false);
    }
    if (isActive) m_ballLine->SetStart(m_startBallPosi);
    m_ballLine->SetActive(isActive);
    SetActiveGripParticle(isActive && showEffect);
}

void GameBallManager::SetDirectLine(Vec3 target, bool isCurve) {
    // ShotBall turns its target into a direction in the same way, so the guide and the shot agree.
    m_ballLine->SetDirectionPosition(GetDirection(target), isCurve);
}

void GameBallManager::SetGuideLineLength() {
    m_ballLine->ChangeDistance();
}

void GameBallManager::SetActiveGripParticle(bool isActive) {
    m_objGripParticle->SetWorldPosition(m_startBallPosi);
    m_objGripParticle->SetActive(isActive);
}

void GameBallManager::ShowLauncher() {
    m_transdummyStartBall->SetWorldPosition(m_startBallPosi);
    m_transdummyStartBall->SetActive(true);
    m_transdummyArriveBall->SetActive(false);
    SetBallCountPosition(m_startBallPosi);
    ChangeBallCount();
}

// The start marker is left alone, as balls may still be leaving it; the shot routine hides it
// after the last one.
void GameBallManager::ShowArrivalPoint() {
    m_transdummyArriveBall->SetWorldPosition(m_arriveBallPosi);
    m_transdummyArriveBall->SetActive(true);
    SetBallCountPosition(m_arriveBallPosi);
}

void GameBallManager::ShowArriveEffect() {
    // Balls that arrive during a pulse share it, rather than starting it over.
    if (m_coroutineArriveEffect) return;
    m_objArriveLight->SetActive(true);
    m_coroutineArriveEffect =
        Start(Util::Tween::TweenScalePingPong(m_transdummyArriveBall, Vec3(1), kPulseScale, kPulseSeconds,
                                              /*isLoop=*/false, {}, [this] { m_objArriveLight->SetActive(false); }));
}

void GameBallManager::ChangeBallCount() {
    const size_t count = (m_isArriveBall ? m_queueArriveBalls : m_queueWaitBalls).size();
    m_textBallCount->SetText("x" + std::to_string(count));
    m_textBallCount->SetActive(count > 0);
}

void GameBallManager::SetBallCountPosition(Vec3 point) {
    // On a board of scale 1, a ball at x = 1.9 has its count at 2.1, and one at x = 2 has it at
    // 1.8. The alignment makes longer numbers grow away from the ball.
    const bool isOnTheRight = point.x < kCountFlipX;
    point.x += (isOnTheRight ? kCountGap : -kCountGap) * m_mapSize;
    m_textBallCount->GetNode().SetWorldPosition(point);
    m_textBallCount->SetAlign(isOnTheRight ? TextAlign::left : TextAlign::right);
}

void GameBallManager::SetBallSptite() {
    const bool isSplash = Data::Ingame::enableSplash;
    const BallLook look = BallLook::Current(m_spriteSkillBall);
    look.Dress(*m_spriteRendererStartBall);
    look.Dress(*m_spriteRendererArriveBall);
    if (!isSplash) m_ballLine->SetRadius(Data::Ball::GetSelectBall()->radius);
    // A change of skin alone ends here; the effects play only when splash mode itself has
    // switched.
    if (std::exchange(m_isSplashBall, isSplash) == isSplash) return;

    m_objSplashEffect->SetActive(isSplash);
    m_objEffectChangeOriginBall->SetActive(!isSplash);
    Node* effect = isSplash ? m_objSplashEffect : m_objEffectChangeOriginBall;
    // One handle serves both effects. Stopping the old timer leaves nothing showing, since the
    // lines above have already hidden the other effect.
    m_coroutineLookEffect.Stop();
    m_coroutineLookEffect =
        Later(isSplash ? kSplashEffectSeconds : kChangeBackSeconds, [effect] { effect->SetActive(false); });
}
