#pragma once

#include <string>

#include "levels/Campaign.h"

/// Draws the levels side by side into a PNG file, each with its whole map, as the game shows them. The rows that enter
/// later stand on a lighter ground. Throws when a level cannot be shown or the file cannot be written.
void DrawSheet(const Campaign& campaign, int levelsPerRow, const std::string& file);
