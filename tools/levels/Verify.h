#pragma once

#include "levels/Campaign.h"

class Workers;

/// Has the bot play each level in the real game until it clears it, up to `attempts` times. Names those that it does
/// not clear, and ends with the line "cleared N of M". True when that is all of them.
bool Verify(const Campaign& campaign, int attempts, const Workers& workers);
