#pragma once

#include <vector>

#include "playtest/bot/Aim.h"
#include "playtest/bot/Attempt.h"

class Play;

/// Plays the level in play by touch alone. It looks at the board to aim, taps its way through the popups, and uses no
/// booster, splash, undo or continue.
class Bot {
public:
    Bot(Play& play, Aim::Skill skill, uint64_t seed) : m_play(play), m_skill(skill), m_random(seed) {}

    /// Returns once the result is open, or the level has come to where it can be neither won nor lost.
    /// Throws a PlayFailure when the game stops taking touches.
    Attempt Run();
    /// The shot that it would make now, in degrees.
    float ChooseAngle();

private:
    bool AwaitTurn();
    ModelBoard LookAtBoard() const;
    void WatchVolley();
    void AwaitRoom();

    Play& m_play;
    Aim::Skill m_skill;
    RandomGenerator m_random;
    std::vector<int> m_wins;
    Attempt m_attempt;
};
