/*
 * Moves a spy's saved state from WAIT to ENABLE_REWARD once the last cleared level reaches its
 * `openLevel`, and to COMPLETE when a turned card wins.
 */
#include "data/controllers/SpyController.h"

#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "data/views/LevelData.h"
#include "engine/core/Random.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::Spy {

void CheckOpenSpy() {
    const int clearedLevel = Data::Level::GetLastClearLevel();
    for (const SpyData& spy : Data::Spy::spyDatas) {
        if (spy.saveSpy->state != REWARD_STATE::WAIT || spy.openLevel > clearedLevel) continue;
        spy.saveSpy->state = REWARD_STATE::ENABLE_REWARD;
        m_eventChangeSpy.Raise();
    }
}

void ClearLevel() {
    CheckOpenSpy();
}

bool OpenSpyCard(const SpyData& spyData, int cardIndex) {
    // Drawn before the card is marked open, so that it still counts among the closed ones: with
    // three closed the chance is one in three, and the last closed card is certain to win.
    const bool isWon = Random::Range(0, spyData.GetNotOpenCard()) == 0;
    spyData.saveSpy->arrayCard.at(cardIndex) = true;
    if (!isWon) {
        User::AddCoin(ConstData::openCardFailCoin);
        return false;
    }
    spyData.saveSpy->state = REWARD_STATE::COMPLETE;
    SelectSpy(spyData.index);
    AnalyticsManager::Instance().GetSpy(spyData);
    m_eventCompleteSpy.Raise();
    return true;
}

void SelectSpy(int spyIndex) {
    Data::User::Saved().spyIndex = spyIndex;
    m_eventChangeSpy.Raise();
}

}  // namespace Controller::Spy
