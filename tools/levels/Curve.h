#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/Campaign.h"

class Workers;
struct Trial;

/// How one kind of player has fared in some levels.
struct Tally {
    void Add(const Trial& trial);

    float ClearPercent() const;
    /// Of the clears.
    float StarPercent(int stars) const;
    float MeanMinutes() const;

    int attempts = 0;
    int clears = 0;
    std::array<int, 3> clearsByStars{};
    float secondsOfClears = 0;
};

/// The measures of the levels `from` to `to`.
struct CurveBand {
    int from = 0;
    int to = 0;
    /// In the brick levels, which alone are graded with stars.
    Tally random;
    Tally bot;
    /// The random player again, in the model that the levels are tuned with.
    Tally model;
    /// In the dynamite and rescue levels.
    Tally randomInSpecials;
    Tally botInSpecials;
};

/// The campaign's difficulty, band by band.
using Curve = std::vector<CurveBand>;

/// Plays each level in the real game: `attempts` times aiming at random, and once with the bot. Bands without a level
/// are left out. Throws when a level cannot be played.
Curve MeasureCurve(const Campaign& campaign, int attempts, const Workers& workers);

/// As a Markdown table.
std::string TableOf(const Curve& curve);
/// The clear rates against those that the campaign aims for, as an SVG picture.
std::string PlotOf(const Curve& curve);
