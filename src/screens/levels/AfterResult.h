#pragma once

#include "engine/core/Action.h"

/// The three roads from a level's result, and the advertisements and offers that lie on them.
namespace AfterResult {

/// To the next level's ready screen; after the first clear of a pass's level, by way of that pass.
void GoToNextLevel();
/// To the ready screen of the same level.
void Retry();
/// While gifts are left today it shows no advertisement, and half the time offers those gifts first.
void GoToLobby();

/// Shows an interstitial if one is ready and due, and then goes on. A result at which none is ready is not counted.
void ShowInterstitial(const Action& continuation);

}  // namespace AfterResult
