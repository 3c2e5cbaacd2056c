/*
 * Opens the shared reward popup for plain or doubled coins, and picks which picture of a row
 * stands for a value.
 */
#include "screens/daily/DailyRewards.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "shell/ui/UIManager.h"

namespace DailyRewards {

void ShowCoins(int coins) {
    OpenPopup<UIPopupRewardEffect>(REWARD_TYPE::COIN, coins);
}

void ShowCoinsToDouble(int coins, Action actionOK) {
    constexpr int kDouble = 2;
    OpenPopup<UIPopupRewardEffect>(coins, kDouble, std::move(actionOK));
}

void ShowPictureFor(int value, const std::vector<Node*>& pictures, std::initializer_list<int> steps) {
    // The number of steps reached is the picture's index. With steps 1, 3 and 6, a value of 4
    // reaches two of them and shows the third picture.
    const auto shown = std::ranges::count_if(steps, [value](int step) { return value >= step; });
    // If more steps are reached than there are pictures to match, none is shown.
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetActive(i == shown);
}

}  // namespace DailyRewards
