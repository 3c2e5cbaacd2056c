#pragma once

/// Carries the player's progress to the cloud and back. Both ways sign in first if need be, ask before they replace
/// anything, and tell the outcome in a notice.
namespace CloudSave {

void OnClickSave();
/// A good save is applied as its notice closes, and the game goes on from a fresh lobby.
void OnClickLoad();

}  // namespace CloudSave
