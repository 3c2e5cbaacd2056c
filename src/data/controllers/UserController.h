#pragma once

#include <string>

#include "data/enums/TableEnums.h"
#include "data/views/UserData.h"
#include "engine/core/Action.h"
#include "engine/core/Event.h"

/// The wallet, the start of a new day, and what is counted about the player.
///
/// A reward first becomes a pending ("prev") amount, and joins the balance when its fly-in lands or at the next start.
/// A price leaves the balance at once.
namespace Controller::User {

inline Event<> m_eventChangeCoin;
inline Event<> m_eventChangeCash;
inline Event<> m_eventChangeLobbyAdsRewardCount;

void Init();

/// Negative to spend; the caller checks the balance.
void AddCoin(int coin);
void AddCash(int cash);
void AddPrevCoin(int coin);
void AddPrevCash(int cash);
/// Adds to the pending coins or cash. The other kinds of reward pay nothing.
void AddPrevReward(REWARD_TYPE type, int count);
/// Moves all that is pending into the balance.
void CheckPrevCoin();
void CheckPrevCash();
/// The same, but the event is raised while the amount still reads as pending.
void AddCoinByPrevCoin();
void AddCashByPrevCash();

/// Counts a first clear.
void ClearLevel();
/// More balls in every level from now on.
void AddBall(int count);

/// Resets the daily features when a local midnight has passed since they were last reset.
void CheckNewDate();
/// Seconds until the next local midnight.
double GetRemainNextDay();
/// The same as "07:05:09".
std::string GetStrRemainNextDay();

/// Refills the lobby's advertisement rewards when their rest is over.
void CheckAdsRewardTime();
void ShowAdsReward();
/// Silences the game for a full-screen advertisement, or gives the player's own settings back.
void SystemPause(bool isPause);
/// Counts one advertisement seen and reports the milestones.
void AddShowAdsCount(bool isInterstitil);

/// Whether the player has yet to agree to the terms of their country.
bool IsCheckKRTerm();
bool IsCheckEUTerm();

#if CAROM_DEVELOPER
/// Stands in for an advertisement that pays at once.
void TestAds(const Action& callback);
#endif

}  // namespace Controller::User
