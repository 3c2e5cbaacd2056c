// How a stage ends: the clear, the death, the continue and the rescue map's verdict.
#include "data/controllers/IngameController.h"
#include "data/controllers/LevelController.h"
#include "data/views/BallData.h"
#include "data/views/LevelData.h"
#include "engine/scene/Node.h"
#include "rescue/popups/UIPopupEventMapReward.h"
#include "rescue/popups/UIPopupEventResult.h"
#include "screens/levels/UIPopupOpenBall.h"
#include "screens/levels/UIPopupResult.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupWaits.h"
#include "stage/balls/GameBallManager.h"
#include "stage/board/GameBrickManager.h"
#include "stage/effects/EffectShake.h"
#include "stage/effects/GameEffectManager.h"
#include "stage/flow/GameManager.h"
#include "stage/flow/TouchManager.h"
#include "stage/hud/UIPopupContinue.h"
#include "stage/hud/UIPopupExclamation.h"

namespace {

using Controller::Ingame::ChangeState;

constexpr float kEventResultDelay = 1;

constexpr float kClearMusicVolume = 0.5f;
constexpr float kBeforeResultSeconds = 0.2f;

constexpr float kDeathShakePower = 0.4f;
constexpr float kDeathShakeSeconds = 0.5f;
constexpr float kAfterDeathSeconds = 1;

constexpr int kLinesPerContinue = 3;
constexpr float kBeforeLinesSeconds = 0.15f;
constexpr float kAfterLineSeconds = 0.2f;

bool MayContinue() {
    // Each entry of arrayContinueGem stands for one paid continue: with 3 entries, a count of 0, 1
    // or 2 still allows one and 3 does not. The signed size keeps the comparison free of unsigned
    // conversion.
    const bool mayPay = Data::Ingame::continueGemCount < std::ssize(Data::Ingame::arrayContinueGem);
    return Data::Ingame::mission == MISSION_TYPE::BRICK && (Data::Ingame::isEnableContinueAds || mayPay);
}

}  // namespace

void GameManager::EndEventMap(bool isSuccess) {
    // The first verdict wins: exchange sets the flag and tells whether it was set before. HasEnded
    // is asked first, so a stage that is already over leaves the flag alone. Retry clears it
    // again.
    if (Controller::Ingame::HasEnded() || std::exchange(m_isEventMapEnded, true)) return;
    Later(kEventResultDelay, [this, isSuccess] { ShowEventResult(isSuccess); });
}

void GameManager::ShowEventResult(bool isSuccess) {
    // The player has left meanwhile, and a popup would follow them into the next scene.
    if (Controller::Ingame::HasEnded()) return;
    // The state changes only when the popup calls back. Until then the stage does not count as
    // ended, and m_isEventMapEnded is what holds off a second verdict.
    OpenPopup<UIPopupEventResult>(
        isSuccess, Callback([isSuccess] { ChangeState(isSuccess ? GAME_STATE::CLEAR : GAME_STATE::DIE); }));
}

// The rescue map or the player may end the stage at any point of a round.
void GameManager::StopPlay() {
    // A round still pending would otherwise go on moving the board after the stage has ended.
    m_coroutineNextRound.Stop();
    StopTimerSpeedUp();
    // Drops a press that is being held, so that its release cannot shoot.
    m_touchManager->DisableTouching();
    m_objAimGuide->SetActive(false);
    HideAim();
    m_ballManager->RetrieveBall();
}

// The steps wait for one another: the reward popup must be closed, then a short pause and the
// running effects must pass, before new balls or the result are shown.
Routine GameManager::Clear() {
    Controller::Level::ClearLevel();
    StopPlay();
    co_await ShowLevelReward();

    SoundManager::Instance().ChangeBGMVolume(kClearMusicVolume);
    co_await Seconds(kBeforeResultSeconds);
    co_await WaitEffect();
    CheckOpenBall();
}

Routine GameManager::ShowLevelReward() {
    const LevelData* level = Data::Level::GetLevelData(Data::Ingame::level);
    // Returning here lets Clear go on at once, without a popup. That happens on a repeated clear,
    // for an unknown level, or when coins and cash add up to nothing.
    if (!Data::Ingame::isFirstClearMap || !level || level->coin + level->cash <= 0) co_return;
    OpenPopup<UIPopupEventMapReward>(level->coin, level->cash);
    co_await UntilClosed<UIPopupEventMapReward>();
}

// Shows one new ball at a time and hands itself to the popup as the callback. With two balls on
// the list, the first call shows one, the second call the other, and the third finds the list
// empty and opens the result.
void GameManager::CheckOpenBall() {
    std::vector<int>& newBalls = Data::Ball::listOpenBalls;
    if (Data::Ball::isEnableOpenBall && !newBalls.empty()) {
        OpenPopup<UIPopupOpenBall>(newBalls.front(), Callback(&GameManager::CheckOpenBall));
        newBalls.erase(newBalls.begin());
        return;
    }
    Data::Ball::isEnableOpenBall = false;
    SoundManager::Instance().PlayBGM(SOUND_BGM_TYPE::NONE);
    OpenPopup<UIPopupResult>();
}

Routine GameManager::Die() {
    StopPlay();
    m_effectShake->PlayShake(kDeathShakePower, kDeathShakeSeconds);
    co_await Seconds(kAfterDeathSeconds);

    SoundManager::Instance().PlayBGM(SOUND_BGM_TYPE::NONE);
    // When a continue is offered, the failure is not recorded here: FailLevel runs only on the
    // path below, where none is left.
    if (MayContinue()) {
        OpenPopup<UIPopupContinue>();
        co_return;
    }
    OpenPopup<UIPopupResult>();
    Controller::Level::SetEnableAdsSplash(true);
    Controller::Level::FailLevel();
}

Routine GameManager::Retry() {
    // Lets the rescue map decide the stage again after the continue.
    m_isEventMapEnded = false;
    SoundManager::Instance().PlayBGM(SOUND_BGM_TYPE::INGAME);
    co_await Seconds(kBeforeLinesSeconds);
    for (int line = 0; line < kLinesPerContinue; ++line) {
        // When no line was removed there is neither sound nor pause. Three removed lines take 0.15
        // + 3 x 0.2 = 0.75 seconds, a single one 0.35.
        if (!m_brickManager->RemoveLastLine(/*isEnableSFX=*/false)) continue;
        PlayEffectSound(SOUND_EFFECT_TYPE::BuffTouch);
        co_await Seconds(kAfterLineSeconds);
    }
    // Those lines may have been the last.
    ChangeState(m_brickManager->IsClear() ? GAME_STATE::CHECK : GAME_STATE::READY);
}

void GameManager::Release() {
    // Comes first, so that a Clear, Die or Retry still waiting does not go on to open its popup or
    // set a state after the release.
    StopRoutines();
    StopPlay();
    m_brickManager->Release();
    // A restart prepares the next stage at once, and a point that landed then would charge that one.
    m_effectManager->RemoveGetSplashPoint();
    CloseTutorailPopup();
    CloseIfOpen<UIPopupExclamation>();
}
