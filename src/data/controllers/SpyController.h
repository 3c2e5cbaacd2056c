#pragma once

#include "data/views/SpyData.h"
#include "engine/core/Event.h"

/// The spies: unlocked by levels, won at cards, and one of them chosen.
namespace Controller::Spy {

inline Event<> m_eventChangeSpy;
inline Event<> m_eventCompleteSpy;

/// Unlocks the card games that the cleared levels have earned.
void CheckOpenSpy();
void ClearLevel();
/// Turns a card that has been paid for. Each closed card is as likely as the others to win the spy, who is then
/// selected; any other pays a few coins and gives false.
bool OpenSpyCard(const SpyData& spyData, int cardIndex);
void SelectSpy(int spyIndex);

}  // namespace Controller::Spy
