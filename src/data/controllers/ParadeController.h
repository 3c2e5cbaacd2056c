#pragma once

#include "data/views/ParadeData.h"
#include "engine/core/Event.h"

/// The day's row of gifts, taken one after the other.
namespace Controller::Parade {

inline Event<> m_eventChangeParade;

void Init();
void SetNewDate();
void ChangeNewDay();
/// Whether it is this step's turn.
bool IsEnableReward(const ParadeData& step);
/// Takes the step whose turn it is. One that is a product is paid through that product instead.
void GetReward(const ParadeData& step);
/// Raises the alert while a step is left; never lowers it.
void CheckAnyEnableParade();
void SetParadeAlert(bool isActive);

}  // namespace Controller::Parade
