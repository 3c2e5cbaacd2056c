// What follows for the stage when a brick breaks or a buff is touched.
#include "data/board/BrickKinds.h"
#include "data/board/BuffBalls.h"
#include "data/board/Gates.h"
#include "data/board/Scoring.h"
#include "data/controllers/IngameController.h"
#include "data/controllers/UserController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "rescue/GameEventMapManager.h"
#include "shell/sound/SoundManager.h"
#include "stage/balls/GameBallManager.h"
#include "stage/board/GameBrickManager.h"
#include "stage/effects/EffectShake.h"
#include "stage/effects/GameEffectManager.h"
#include "stage/flow/GameManager.h"

namespace {

constexpr float kBigBombShakePower = 0.6f;
constexpr float kBigBombShakeSeconds = 0.8f;
// Inclusive: GiveGems passes one more than this as the upper end of its range, and so gives 1, 2
// or 3.
constexpr int kMostGemsInABrick = 3;
// Time to watch the locks open.
constexpr float kKeySeconds = 1;
// In real seconds, like m_lastPlayLaserSound, against which FireLaser measures it.
constexpr double kLaserSoundGap = 0.1;

}  // namespace

void GameManager::OnExplosionBrick(BaseBrickData& brick, bool isForce) {
    // The combo goes up before it is used. Starting from 0, the first brick scores 1 x
    // kScorePerCombo, the second 2 x and the third 3 x, so three bricks bring 6 x in all.
    const int score = kScorePerCombo * ++Data::Ingame::brickCombo;
    Controller::Ingame::AddScore(score);
    m_effectManager->ShowScoreEffect(brick, score);
    if (isForce) {
        m_effectManager->ShowBlockForceExplosion(brick);
    } else {
        m_effectManager->ShowBlockExplosion(brick);
    }

    CheckBigBomb(brick);
    CheckEvent(brick);
    // With nothing left to break, the balls are called back rather than left to fly on. CheckEvent
    // may have called them back already for this same brick, so RetrieveBall can run twice in a
    // row.
    if (m_brickManager->IsClear()) RetrieveBall();
}

void GameManager::CheckBigBomb(const BaseBrickData& brick) {
    if (!brick.As<GameBombBrickData>()) return;
    // Runs when the effect calls it, not now. It captures nothing of the brick, so it does not
    // depend on the brick still being there by then.
    const auto onBlast = [this] {
        m_effectShake->PlayShake(kBigBombShakePower, kBigBombShakeSeconds);
        m_brickManager->ExplosionBigBomb();
    };
    m_effectManager->ShowBigBombEffect(brick.posiX, brick.posiY, Callback(onBlast));
}

void GameManager::CheckEvent(const BaseBrickData& brick) {
    // A normal brick is dealt with entirely by CheckNormalEvent; what is below concerns the other
    // kinds.
    if (const auto* normal = brick.As<GameNormalBrickData>()) return CheckNormalEvent(*normal);

    // Relies on the values from event_a to event_c standing together in the enum. A value put
    // between them would count as a group too.
    const bool setsSomethingOff =
        brick.eventType >= BRICK_EVENT_TYPE::event_a && brick.eventType <= BRICK_EVENT_TYPE::event_c;
    if (!brick.As<GameEventActivateData>() || !setsSomethingOff) return;
    m_effectManager->ShowBigBombEffect(brick);
    // Groups count from 1: event_a gives 1 + 0 = 1, and the value after it 1 + 1 = 2.
    const int group = 1 + static_cast<int>(brick.eventType) - static_cast<int>(BRICK_EVENT_TYPE::event_a);
    m_eventMapManager->ActivateEvent(group);
    RetrieveBall();
}

void GameManager::CheckNormalEvent(const GameNormalBrickData& brick) {
    using enum BRICK_EVENT_TYPE;
    switch (brick.eventType) {
        case bomb: return m_effectManager->ShowBoomExplosion(brick);
        // Both directions share one call, which can tell them apart by the brick it is given.
        case bomb_left_right:
        case bomb_up_down: return m_effectManager->ShowBoomLineExplosion(brick);
        case bomb_4direction: return m_effectManager->ShowBoomCrossExplosion(brick, /*isCross=*/true);
        case bomb_x: return m_effectManager->ShowBoomCrossExplosion(brick, /*isCross=*/false);
        case gems: return GiveGems(brick);
        case key: m_effectManager->ShowKeyOpenEvent(brick); return m_ballManager->RetrieveBallWaitTime(kKeySeconds);
        default: return;
    }
}

// The gems are counted twice over on purpose. With 2 gems, the gem count rises by 2 at once; when
// the effect calls back, those 2 leave it and are added to the round's gems and to the player's
// coins. RestoreStage takes back coins by the round's gems alone, as the others have not been paid
// out yet.
void GameManager::GiveGems(const BaseBrickData& brick) {
    const int gems = Random::Range(1, kMostGemsInABrick + 1);
    Controller::Ingame::AddGemCount(gems);
    m_effectManager->ShowEffectGetGem(brick.posiX, brick.posiY, [gems] {
        Controller::Ingame::AddGemCount(-gems);
        Controller::Ingame::AddRoundGem(gems);
        Controller::User::AddCoin(gems);
    });
}

void GameManager::OnCollisionBuff(GameBuffData& buff) {
    using enum BUFF_TYPE;
    // What is marked goes at the end of the round, and gates stay.
    buff.isCollision = !IsGate(buff.type);
    // Types that bring balls end here, so the switch below need not name them.
    if (BallsOf(buff.type) > 0) return CollectBalls(buff);

    switch (buff.type) {
        case LASER_UPDOWN:
        case LASER_LEFTRIGHT:
        case LASER_CROSS:
        case LASER_X:
        // Unlike the ball and splash buffs, a laser is not handed to AddRemoveBuff; only the mark
        // set above tells that it was touched.
        case LASER_CIRCLE: return FireLaser(buff);
        // Only the sound is made here. Nothing in this call turns a ball.
        case RANDOM_90:
        case RANDOM_360: return PlayEffectSound(SOUND_EFFECT_TYPE::BrickImpact);
        case SPLASH_ENERGY:
            // The energy is credited by the effect's callback, when the point lands. Release
            // removes points still under way for that reason.
            m_effectManager->ShowEffectGetSplashPoint(buff.posiX, buff.posiY, Controller::Ingame::AddSplashEnergy);
            return m_brickManager->AddRemoveBuff(buff);
        default: return;
    }
}

void GameManager::CollectBalls(GameBuffData& buff) {
    PlayEffectSound(SOUND_EFFECT_TYPE::AddBallTouch);
    m_ballManager->AddBuffBall(buff);
    m_brickManager->AddRemoveBuff(buff);
    Controller::Ingame::AddBuffBall(BallsOf(buff.type));
}

void GameManager::FireLaser(const GameBuffData& buff) {
    // Only the sound is held back; the laser itself is applied at every call. A muted touch does
    // not restart the gap: touches at 0, 0.06 and 0.12 seconds after a first sound are heard at 0
    // and 0.12.
    if (Time::RealNow() - m_lastPlayLaserSound >= kLaserSoundGap) {
        m_lastPlayLaserSound = Time::RealNow();
        PlayEffectSound(SOUND_EFFECT_TYPE::BuffTouch);
    }
    m_brickManager->ApplyBuff(buff.type, buff.posiX, buff.posiY);
}
