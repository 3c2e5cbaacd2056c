#pragma once

#include "data/views/PassData.h"
#include "engine/core/Event.h"

/// The coin pass and the cash pass, whose steps each hold a free and a premium reward.
namespace Controller::Pass {

inline Event<> m_eventChangePassCoin;
inline Event<> m_eventChangePassCash;
/// Follows either of the two above.
inline Event<> m_eventChangePass;

/// Pays a reward once its level is cleared, and only once. The caller decides who may have the premium one.
void GetRewardCoin(const PassData& step, bool isFree);
void GetRewardCash(const PassData& step, bool isFree);
void AddReward(REWARD_TYPE type, int count);

}  // namespace Controller::Pass
