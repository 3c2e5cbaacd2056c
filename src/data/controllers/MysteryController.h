#pragma once

#include "data/views/MysteryData.h"
#include "engine/core/Event.h"

/// The mystery box, which first clears fill with coins.
namespace Controller::Mystery {

inline Event<> m_eventChangeMystery;

void Init();
void SetMysteryAlert(bool isActive);
void LevelClear();
/// Whether the box is full.
bool EnableReward();
/// Empties the full box into the pending coins.
void GetReward();

}  // namespace Controller::Mystery
