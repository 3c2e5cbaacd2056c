#pragma once

/// How full the mystery box is stands in the player's own record, as `mysteryCoin`.
namespace Data::Mystery {

/// The lobby marks the feature's button.
inline bool enableAlert = false;

}  // namespace Data::Mystery
