#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class Play;

/// Does to the game whatever a player could, at random, but for quitting it. Its moods come in spells, so that it gets
/// through levels and deep into the screens as well as in their way.
class Monkey {
public:
    Monkey(Play& play, uint64_t seed) : m_play(play), m_random(seed) {}

    /// Plays for that long, and then goes back to the lobby. A PlayFailure ends with the moves that led to it.
    void Run(double seconds);

private:
    struct Mood;

    void PlaySpell(const Mood& mood, double seconds);
    void MakeMove(const Mood& mood);
    void Note(const std::string& move);
    Vec2 AnyPoint();

    void TapButton();
    void PlayOn();
    void TapAnywhere();
    void Drag();
    void PressBackKey();
    void LeaveAndReturn();
    void MoveClock();
    void ChangeAds();

    Play& m_play;
    RandomGenerator m_random;
    /// By the path of the button's node.
    std::map<std::string, int> m_tapCounts;
    std::deque<std::string> m_lastMoves;
    std::string m_situation;
    int m_movesInSituation = 0;
};
