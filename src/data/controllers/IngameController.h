#pragma once

#include <memory>

#include "data/views/IngameData.h"
#include "engine/core/Event.h"

/// The level in play: its preparation, the stage's state, the score, the splash, boosters and continues.
namespace Controller::Ingame {

/// The stage runs each state's step inside this event, so a step that changes the state nests the next one.
inline Event<> m_eventChangeGameState;
inline Event<> m_eventChangeScore;
inline Event<> m_eventChangeGemCount;
inline Event<> m_eventChangeFreeItem;
inline Event<> m_eventChangeSplash;
inline Event<> m_eventChangeGuardBrick;

/// Chooses the level to play; past the end of the campaign, its last.
void SetLevel(int level);
/// Prepares the chosen level. When its map is missing or broken this logs why, changes nothing and gives false, and
/// the level must not be started.
[[nodiscard]] bool InitData();
/// The first outcome stands: once the stage has ended it can only be continued after a death, released or begun anew,
/// and any other state is ignored.
void ChangeState(GAME_STATE state);
/// The state is DIE, CLEAR or Release.
bool HasEnded();

/// Builds the column queues, the empty grid and the mission list; `mapX` and `mapY` must be set. What cannot be placed
/// or shown is logged and left out.
void SetBlockData(const TableMap& tableMap);
/// Puts the other cells of a multi-cell brick into the column queues.
void CreateBigBrickData(const std::shared_ptr<BaseBrickData>& brickData);
/// Sets the scores for two and three stars from the number of mission bricks.
void SetScoreStarPoint();

void SetScore(int score);
void AddScore(int score);

/// Switches the splash on, for a full gauge or an advertisement, or off.
void SetSplash(bool isEnable, bool isAds);
void SetSplashEnergy(int count);
void AddSplashEnergy();
void SetGuardBrick(bool isActive);

/// Records a continue. The caller has taken its price, or shown its advertisement.
void Continue(bool isAds);
void InitContinueCount();

void SetGemCount(int count);
void AddGemCount(int count);
void SetRoundGem(int count);
void AddRoundGem(int count);
void SetBuffBall(int count);
void AddBuffBall(int count);
void SetAddBallWithItem(bool isEnable);
void SetAddBallWithAds(bool isEnable);
void SetGoldenAim(bool isEnable);

/// Looks up which booster, if any, the level offers free.
void SetFreeItemState();
/// Records a use of the free booster, which ends an offer of exactly one.
void UseFreeItem(ITEM_TYPE type);

}  // namespace Controller::Ingame
