/*
 * Both passes share Claim, which tests and marks the saved flag of the chosen reward, pays into
 * the user's pending rewards and then raises the track's event followed by the common one.
 */
#include "data/controllers/PassController.h"

#include "data/controllers/UserController.h"
#include "data/views/LevelData.h"

namespace Controller::Pass {

namespace {

void Claim(const PassData& step, bool isFree, REWARD_TYPE currency, const Event<>& eventChangeTrack) {
    bool& isTaken = isFree ? step.saveData->getFree : step.saveData->getPremium;
    if (isTaken || Data::Level::GetLastClearLevel() < step.level) return;
    // The reference writes straight into the save record. It is set before the events, so a
    // listener that claims again gets nothing.
    isTaken = true;
    AddReward(currency, isFree ? step.freeRewardCount : step.payRewardCount);
    eventChangeTrack.Raise();
    m_eventChangePass.Raise();
}

}  // namespace

void GetRewardCoin(const PassData& step, bool isFree) {
    Claim(step, isFree, REWARD_TYPE::COIN, m_eventChangePassCoin);
}

void GetRewardCash(const PassData& step, bool isFree) {
    Claim(step, isFree, REWARD_TYPE::CASH, m_eventChangePassCash);
}

void AddReward(REWARD_TYPE type, int count) {
    User::AddPrevReward(type, count);
}

}  // namespace Controller::Pass
