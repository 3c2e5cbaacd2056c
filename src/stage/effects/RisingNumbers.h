#pragma once

#include "stage/effects/OneShotEffect.h"

class Text;

/// A number that rises from a brick and fades.
class RisingNumber : public OneShotEffect {
    COMPONENT(RisingNumber, OneShotEffect)
protected:
    void Rise(Text& text, std::string_view number, bool shrinks);
};

/// The points that a brick has earned.
class EffectScore : public RisingNumber {
    COMPONENT(EffectScore, RisingNumber)
public:
    void ShowEffect(int score);

private:
    Text* m_textScore = nullptr;
};

/// The hit points that a booster has taken off a brick.
class EffectReduceHp : public RisingNumber {
    COMPONENT(EffectReduceHp, RisingNumber)
public:
    void ShowEffect(int hp);

private:
    Text* m_textHp = nullptr;
};
