#pragma once

#include "levels/Campaign.h"
#include "playtest/bot/Aim.h"
#include "playtest/bot/Attempt.h"

/// An attempt in the real game, by a player who has cleared the levels before and bought nothing.
struct Trial : Attempt {
    /// Starts the game on a new profile and has the bot play. Throws, naming the level, when the game goes wrong.
    static Trial Run(const Campaign& campaign, int level, Aim::Skill skill, uint64_t seed);

    int stars = 0;
};
