#pragma once

#include <string_view>

#include "engine/core/Action.h"

/// What every offer that is paid for by watching an advertisement has in common.
namespace RewardedOffer {

bool IsReady();

/// Shows the advertisement. When none is ready it tells the player so, runs neither action and gives false.
bool Show(Action onRewarded, Action onClose = {});

/// Counts a BrisvaneDefineKey code in the stage log, for the level that the player has reached.
void Record(std::string_view stageLogCode);
/// The same for the level in play.
void RecordInLevel(std::string_view stageLogCode);

}  // namespace RewardedOffer
