#pragma once

#include "data/views/LevelData.h"
#include "engine/core/Event.h"

/// What winning or losing the level in play leads to.
namespace Controller::Level {

inline Event<> m_eventChangeEnableSplashAds;

/// Records the stars and saves everything. A first clear also pays the level's reward and unlocks what it has earned.
void ClearLevel();
void FailLevel();

/// Whether the next attempt offers a splash for an advertisement. Only a BRICK level ever does.
void SetEnableAdsSplash(bool isEnable);

/// Counts one level result, and tells whether an interstitial advertisement is due after it.
bool IsEnableLevelInterAds();
/// The number of results from one interstitial to the next.
int GetLevelInterCount();

/// All stars held, at 100 points each.
int GetTotalStarCount();

}  // namespace Controller::Level
