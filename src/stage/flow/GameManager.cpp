// The state machine, from the intro through the rounds.
#include "stage/flow/GameManager.h"

#include "data/controllers/IngameController.h"
#include "data/views/LevelData.h"
#include "data/views/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "rescue/GameEventMapManager.h"
#include "rescue/popups/UIPopupEventMapGuide.h"
#include "rescue/popups/UIPopupRescueBeauty.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "services/stagelog/qxStageLogMng.h"
#include "shell/ui/PopupWaits.h"
#include "stage/balls/GameBallManager.h"
#include "stage/board/GameBrickManager.h"
#include "stage/effects/EffectShake.h"
#include "stage/effects/GameEffectManager.h"
#include "stage/flow/TouchManager.h"
#include "stage/hud/UIPopupExclamation.h"
#include "stage/hud/UIPopupStartEffect.h"
#include "stage/hud/UIPopupTarget.h"
#include "stage/hud/UIPopupTutorialItem.h"
#include "stage/hud/UIPopupTutorialSplash.h"
#include "util/Reflection.h"

REGISTER_COMPONENT(GameManager, m_objSpeedUp, m_objRetrieveBallGuide, m_objAimGuide, m_ballManager, m_brickManager,
                   m_effectManager, m_eventMapManager, m_touchManager, m_effectShake, m_objAlertDie);

namespace {

using Controller::Ingame::ChangeState;

constexpr float kAfterDropInSeconds = 0.5f;
constexpr float kIntroShakePower = 0.4f;
constexpr float kBombShakeSeconds = 0.5f;
constexpr float kHelpShakeSeconds = 0.7f;
constexpr float kAfterHelpSeconds = 0.5f;
constexpr int kLastLevelWithAimHint = 1;
constexpr int kFirstRescueLesson = 5;
constexpr int kSecondRescueLesson = 15;
// A token, taken back at once, that lights the first star.
constexpr int kFirstStarScore = 100;

constexpr float kSpeedUpSeconds = 5;
constexpr float kRecallHintSeconds = 10;

// The random-direction buffs, in degrees and degrees a second.
constexpr float kCannonTurnRate = 180;
constexpr float kFanTurnRate = 90;
constexpr float kFanHalfAngle = 45;

void SendStartLog() {
    const int level = Data::Ingame::level;
    qxStageLogMng::inst().Stage(level, BrisvaneDefineKey::STAGE_START, 1);
    const LevelData* levelData = Data::Level::GetLevelData(level);
    // The exchange sets the flag and gives back its old value, so the first start of a level is
    // reported once for its save record. A level without data sends only the plain start.
    if (levelData && !std::exchange(levelData->saveData->isSendStartLog, true)) {
        qxStageLogMng::inst().Stage(level, BrisvaneDefineKey::STAGE_START_FIRST, 1);
    }
}

bool DeservesPraise() {
    const MISSION_TYPE mission = Data::Ingame::mission;
    return Data::Ingame::brickCombo > UIPopupExclamation::kPlainCombo &&
           (mission == MISSION_TYPE::BRICK || mission == MISSION_TYPE::DYNAMITE);
}

}  // namespace

void GameManager::OnActivate() {
    // The listeners have to be in place before the change to INIT below, since it is this event
    // that leads to Init.
    Listen(Controller::Ingame::m_eventChangeGameState, &GameManager::ChangeGameState);
    Listen(m_touchManager->m_eventCancel, &GameManager::HideAim);
    m_touchManager->SetEvent(Callback(&GameManager::OnPointDown), Callback(&GameManager::OnDrag),
                             Callback(&GameManager::OnPointUp));
    ChangeState(GAME_STATE::INIT);
}

void GameManager::ChangeGameState() {
#if CAROM_DEVELOPER
    Log::Info("State = {}", Util::Reflection::NameOf(Data::Ingame::m_state));
#endif
    // Put out on every change, so no state has to do it on its way out. A state that wants it must
    // light it after this point.
    m_ballManager->SetActiveGripParticle(false);
    // The usual path is INIT, FISRT_EFFECT, FIRST, READY, SHOT, NEXT_ROUND and CHECK, which leads
    // back to READY or on to CLEAR or DIE. Each case only begins its work and returns; longer work
    // runs in a routine that changes the state itself when it is done.
    switch (Data::Ingame::m_state) {
        case GAME_STATE::INIT: Init(); break;
        case GAME_STATE::FISRT_EFFECT: Start(FirstEffect()); break;
        case GAME_STATE::FIRST: First(); break;
        case GAME_STATE::READY: Ready(); break;
        case GAME_STATE::SHOT: Shot(); break;
        // Held in a handle, so that entering this state again replaces a round change still under
        // way and doesn't run two at once.
        case GAME_STATE::NEXT_ROUND: Restart(m_coroutineNextRound, NextRound()); break;
        case GAME_STATE::CHECK: Check(); break;
        case GAME_STATE::USE_ITEM: Start(ReadyAfterEffects()); break;
        case GAME_STATE::CLEAR: Start(Clear()); break;
        case GAME_STATE::DIE: Start(Die()); break;
        case GAME_STATE::RETRY: Start(Retry()); break;
        case GAME_STATE::Release: Release(); break;
        case GAME_STATE::NONE:
        case GAME_STATE::WAIT_EVENT: break;
    }
}

void GameManager::Init() {
    HideAim();
    m_effectManager->Init();
    m_brickManager->Init(Callback(&GameManager::OnExplosionBrick), Callback(&GameManager::OnCollisionBuff));
    m_ballManager->Init(Callback(&GameManager::OnAllBallArrived));
    m_objAlertDie->SetActive(false);
    StopTimerSpeedUp();
    m_eventMapManager->SetData(Callback(&GameManager::ClearEventMap), Callback(&GameManager::FailedEventMap));
    SendStartLog();
    // Comes last, because the intro uses the managers that were set up above.
    ChangeState(GAME_STATE::FISRT_EFFECT);
}

Routine GameManager::FirstEffect() {
    OpenPopup<UIPopupTarget>();
    co_await UntilClosed<UIPopupTarget>();

    m_ballManager->SetFirst();
    OpenPopup<UIPopupStartEffect>();
    // The start popup and the falling bricks run side by side. The intro goes on only when the
    // popup is closed and half a second has passed since the last brick settled, whichever is
    // later.
    co_await m_brickManager->SetFirstBrick();
    co_await Seconds(kAfterDropInSeconds);
    co_await UntilClosed<UIPopupStartEffect>();
    if (Data::Ingame::mission == MISSION_TYPE::GIRL) co_await CallForHelp();

    const Action shakeForBomb = [this] { m_effectShake->PlayShake(kIntroShakePower, kBombShakeSeconds); };
    co_await m_brickManager->ShowBombBrickEffect(shakeForBomb);
    ChangeState(GAME_STATE::FIRST);
}

Routine GameManager::CallForHelp() {
    if (auto* popup = OpenPopup<UIPopupRescueBeauty>())
        popup->SetEvent(Callback([this] { m_effectShake->PlayShake(kIntroShakePower, kHelpShakeSeconds); }));
    // The least time to stay, even if there is no popup; an open one can make it longer.
    co_await Seconds(kAfterHelpSeconds);
    co_await UntilClosed<UIPopupRescueBeauty>();
}

void GameManager::First() {
    m_eventMapManager->StartEvent();
    Controller::Ingame::SetScore(kFirstStarScore);
    Controller::Ingame::SetScore(0);
    if (Data::Ingame::level <= kLastLevelWithAimHint) m_objAimGuide->SetActive(true);
    if (Data::Ingame::freeItemInfo) {
        // The state can move on to READY while the popup is still open, so touches are turned off
        // to keep a shot from being aimed behind it.
        m_touchManager->DisableTouching();
        OpenPopup<UIPopupTutorialItem>(Data::Ingame::freeItemInfo->type);
    }
    if (Data::Ingame::level == kFirstRescueLesson || Data::Ingame::level == kSecondRescueLesson) {
        m_touchManager->DisableTouching();
        OpenPopup<UIPopupEventMapGuide>(Data::Ingame::level == kFirstRescueLesson);
    }

    if (Data::Ingame::enableAddBallWithAds) {
        // This branch doesn't change the state, so READY has to come from what is begun here.
        m_ballManager->AddBallWithAds();
    } else {
        ChangeState(GAME_STATE::READY);
    }
}

void GameManager::Ready() {
    // NextRound reads the combo for its praise, so it is cleared only here, once the round is
    // over.
    Data::Ingame::brickCombo = 0;
    StopTimerSpeedUp();
    CheckTutorialSplash();
    m_ballManager->SetReady();
}

void GameManager::CheckTutorialSplash() {
    // The order of the two tests matters: with an uncharged splash the exchange isn't reached, so
    // the tutorial is not marked as shown before it has been.
    if (!Data::Ingame::IsSplashCharged() || std::exchange(Data::User::Local().isShowSplashTutorial, true)) return;
    m_touchManager->DisableTouching();
    OpenPopup<UIPopupTutorialSplash>();
}

void GameManager::Shot() {
    // An undo takes back only what this volley wins, not what a booster or the last level did.
    Controller::Ingame::SetRoundGem(0);
    // The count starts anew with each volley, so time spent aiming doesn't bring the speed-up
    // closer.
    Restart(m_coroutineTimerSpeedUp, TimerSpeedUp());
    m_objAlertDie->SetActive(false);
    HideAim();
    m_brickManager->ShotBall();
    CloseTutorailPopup();
}

Routine GameManager::TimerSpeedUp() {
    co_await Seconds(kSpeedUpSeconds);
    m_objSpeedUp->SetActive(true);
    m_ballManager->SpeedUp();
    // Counted from the speed-up, so the hint comes 15 seconds after the shot. It has a handle of
    // its own because this routine is over by then, and stopping it would no longer stop the hint.
    m_coroutineTimerRetrieveBallGuide = Later(kRecallHintSeconds, [this] { m_objRetrieveBallGuide->SetActive(true); });
}

// Stops both timers and hides what they may already have shown, so it can be called at any point
// of the count. The balls' speed is not touched here.
void GameManager::StopTimerSpeedUp() {
    m_coroutineTimerSpeedUp.Stop();
    m_coroutineTimerRetrieveBallGuide.Stop();
    m_objSpeedUp->SetActive(false);
    m_objRetrieveBallGuide->SetActive(false);
}

void GameManager::OnAllBallArrived() {
    ChangeState(GAME_STATE::NEXT_ROUND);
}

Routine GameManager::NextRound() {
    StopTimerSpeedUp();
    // The effects come first because a missile or a bomb still in flight acts on the bricks of
    // this round, which SetNextRound then moves on from.
    co_await WaitEffect();
    if (DeservesPraise()) OpenPopup<UIPopupExclamation>();
    Controller::Ingame::SetRoundGem(0);
    m_brickManager->SetNextRound();
    m_ballManager->SetNextRound();
}

Routine GameManager::WaitEffect() {
    // Both conditions must hold at the same moment, so an effect that sets off another before it
    // is removed keeps the wait going.
    co_await Until([this] { return !m_effectManager->IsAnyEffect() && m_ballManager->m_isCollectComplete; });
    co_await UntilClosed<UIPopupExclamation>();
}

void GameManager::Check() {
    StopTimerSpeedUp();
    Controller::Ingame::SetSplash(/*isEnable=*/false, /*isAds=*/false);
    // The rescue event has already decided the level, so no further state is chosen here.
    if (m_isEventMapEnded) return;
    // Clearing is tested before failing, so a board that meets both conditions counts as won.
    if (m_brickManager->IsClear()) return ChangeState(GAME_STATE::CLEAR);
    if (m_brickManager->IsDie()) return ChangeState(GAME_STATE::DIE);
    // The alert stays on while the player aims; Shot turns it off again.
    if (m_brickManager->IsAlertDie()) m_objAlertDie->SetActive(true);
    ChangeState(GAME_STATE::READY);
}

Routine GameManager::ReadyAfterEffects() {
    // Unlike WaitEffect, this looks neither at the collecting of the balls nor at the praise
    // popup, since no volley has been played.
    co_await Until([this] { return !m_effectManager->IsAnyEffect(); });
    ChangeState(GAME_STATE::READY);
}

void GameManager::ChangeAim() {
    // One full turn takes two seconds. The angle is not wrapped here, so it runs on below -360.
    Data::Ingame::random360 -= kCannonTurnRate * Time::Delta();

    float& fan = Data::Ingame::random90;
    fan += (m_isUpRandom90 ? kFanTurnRate : -kFanTurnRate) * Time::Delta();
    // The fan swings between -45 and 45 degrees, one second each way. The direction is set from
    // the side and not flipped: if a long frame overshoots to 47 and a short one brings it back
    // only to 46, it still heads down, where a flip would send it up again.
    if (std::abs(fan) >= kFanHalfAngle) m_isUpRandom90 = fan < 0;
}
