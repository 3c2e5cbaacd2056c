#pragma once

class Node;
class Text;

/// What winning the level in play would pay: nothing, once it has been cleared.
struct FirstClearReward {
    static FirstClearReward OfLevelInPlay();
    /// Shows one of the two amounts, or hides its node when there is none.
    static void Show(int amount, Node* node, Text* text);

    bool IsAny() const { return coin > 0 || cash > 0; }

    int coin = 0;
    int cash = 0;
};
