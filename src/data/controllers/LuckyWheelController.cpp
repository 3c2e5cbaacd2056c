/*
 * Runs the free and the advertisement wheel through one routine, Spin, which differs only in the
 * table it draws from and the saved flag it clears. The prize goes to the user's pending rewards,
 * and every change is announced through m_eventChangeLuckyWheel.
 */
#include "data/controllers/LuckyWheelController.h"

#include "data/controllers/PercentRoll.h"
#include "data/controllers/UserController.h"
#include "engine/core/Log.h"

namespace Controller::LuckyWheel {

namespace {

const LuckyWheelData* Spin(const std::vector<LuckyWheelData>& wheel, bool& isSpinLeft, const char* spinName) {
    // The flag is cleared without being tested; the caller offers a spin only while it is set.
    isSpinLeft = false;
    // With chances of 50, 30 and 20, a roll of 75 leaves 25 after the first slot and hits the
    // second.
    const PercentRoll roll(wheel);
    if (roll.hit) {
        AddPrevReward(*roll.hit);
    } else {
        Log::Error("{} null = {}", spinName, roll.rest);
    }
    m_eventChangeLuckyWheel.Raise();
    return roll.hit;
}

}  // namespace

void SetNewDate() {
    // Both spins are restored before the alert raises the event, so listeners see them available.
    Data::User::Saved().isEnableLuckyWheelFree = true;
    Data::User::Saved().isEnableLuckyWheelAds = true;
    SetLuckyWheelAlert(true);
    m_eventChangeLuckyWheel.Raise();
}

void SetLuckyWheelAlert(bool isActive) {
    Data::LuckyWheel::enableAlert = isActive;
    m_eventChangeLuckyWheel.Raise();
}

const LuckyWheelData* GetFreeReward() {
    return Spin(Data::LuckyWheel::luckyWheelFreeDatas, Data::User::Saved().isEnableLuckyWheelFree, "GetFreeReward");
}

const LuckyWheelData* GetAdsReward() {
    return Spin(Data::LuckyWheel::luckyWheelAdsDatas, Data::User::Saved().isEnableLuckyWheelAds, "GetAdsReward");
}

void AddPrevReward(const LuckyWheelData& slot) {
    User::AddPrevReward(slot.type, slot.count);
}

}  // namespace Controller::LuckyWheel
