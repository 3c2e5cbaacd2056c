#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Action.h"

class Node;

/// What the screens of the daily features have in common.
namespace DailyRewards {

/// Shows coins that a rule has just granted.
void ShowCoins(int coins);
/// The same, with the offer to double them for an advertisement.
void ShowCoinsToDouble(int coins, Action actionOK = {});

/// Shows one of a row's `pictures`, which grow in worth: the next takes over as `value` reaches each of `steps`.
void ShowPictureFor(int value, const std::vector<Node*>& pictures, std::initializer_list<int> steps);

}  // namespace DailyRewards
