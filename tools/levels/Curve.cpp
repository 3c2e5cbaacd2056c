/*
 * Plays the chosen levels many times and sums the outcomes up in bands of levels. MeasureCurve
 * loads the tables, lets the workers measure one level per task, and then merges the tallies in
 * the order of the levels. TableOf turns the finished bands into a Markdown table.
 */
#include "levels/Curve.h"

#include <fmt/core.h>

#include "levels/Trial.h"
#include "levels/Workers.h"
#include "playtest/bot/ModelPlay.h"

namespace {

// The last level of each band, in ascending order as the binary search in BandOf needs.
constexpr std::array kBandEnds{20, 60, 120, 200, 300, 400, 500, 600, 700, 800, 900, ConstData::levelCount};
constexpr int kModelAttempts = 40;
constexpr float kSecondsPerMinute = 60;

/// What one worker finds out about its level.
struct LevelMeasures {
    Tally random;
    Tally bot;
    // Stays empty for a level whose mission is not BRICK.
    Tally model;
};

// Gives 0 for an empty whole, so a tally without attempts or clears does not divide by zero.
float Share(float part, int whole) {
    return whole > 0 ? part / whole : 0;
}

bool IsBrickLevel(int level) {
    return Campaign::MissionOf(level) == MISSION_TYPE::BRICK;
}

LevelMeasures MeasureLevel(const Campaign& campaign, int level, int attempts) {
    LevelMeasures measures;
    // The careful bot plays once, with a fixed seed, whatever the number of attempts.
    measures.bot.Add(Trial::Run(campaign, level, Aim::Skill::Careful, 1));
    for (int seed = 1; seed <= attempts; ++seed) {
        measures.random.Add(Trial::Run(campaign, level, Aim::Skill::Random, seed));
    }
    if (IsBrickLevel(level)) {
        TableMap map = Table::Map::GetTableMap(level).value();
        map.l = level;
        const ModelBoard board(map, MISSION_TYPE::BRICK);
        for (int seed = 1; seed <= kModelAttempts; ++seed) {
            // As levels run from 1 to levelCount, no two pairs of level and seed share a number
            // here.
            measures.model.Add({ModelPlay::Play(board, Aim::Skill::Random, seed * ConstData::levelCount + level)});
        }
    }
    return measures;
}

void AddTo(Tally& sum, const Tally& more) {
    sum.attempts += more.attempts;
    sum.clears += more.clears;
    sum.secondsOfClears += more.secondsOfClears;
    for (size_t i = 0; i < sum.clearsByStars.size(); ++i) sum.clearsByStars[i] += more.clearsByStars[i];
}

// Looks at the last band alone, so the levels have to come in ascending order. Level 45 finds the
// end 60 and opens the band 21 to 60, which level 46 then reuses. A band without a chosen level
// does not appear.
CurveBand& BandOf(Curve& curve, int level) {
    const auto end = std::ranges::lower_bound(kBandEnds, level);
    if (curve.empty() || curve.back().to != *end) curve.push_back({end == kBandEnds.begin() ? 1 : end[-1] + 1, *end});
    return curve.back();
}

std::string Rate(const Tally& tally) {
    return tally.attempts > 0 ? fmt::format("{:.0f} %", tally.ClearPercent()) : "-";
}

// Fills two columns of the table, so the text for no clears needs its bar as well.
std::string Details(const Tally& tally) {
    if (tally.clears == 0) return "- | -";
    return fmt::format("{:.0f} / {:.0f} / {:.0f} | {:.1f}", tally.StarPercent(1), tally.StarPercent(2),
                       tally.StarPercent(3), tally.MeanMinutes());
}

}  // namespace

void Tally::Add(const Trial& trial) {
    ++attempts;
    if (!trial.isCleared) return;
    ++clears;
    secondsOfClears += trial.seconds;
    // A clear without stars counts as a clear but enters no star class.
    if (trial.stars > 0) ++clearsByStars.at(trial.stars - 1);
}

float Tally::ClearPercent() const {
    return 100 * Share(clears, attempts);
}

// Measured against clears, not attempts: 2 clears with three stars out of 8 clears in 10 attempts
// give 25.
float Tally::StarPercent(int stars) const {
    return 100 * Share(clearsByStars.at(stars - 1), clears);
}

float Tally::MeanMinutes() const {
    return Share(secondsOfClears, clears) / kSecondsPerMinute;
}

Curve MeasureCurve(const Campaign& campaign, int attempts, const Workers& workers) {
    // Has to come before the workers start, because MeasureLevel looks up missions and maps.
    campaign.LoadTables();
    const std::vector<int> levels = campaign.Levels();
    const auto measures = workers.Map<LevelMeasures>(
        levels.size(), [&](size_t index) { return MeasureLevel(campaign, levels[index], attempts); });

    Curve curve;
    for (size_t i = 0; i < levels.size(); ++i) {
        // One level without a result gives up the whole curve, rather than leaving a band
        // incomplete.
        if (!measures[i]) throw std::runtime_error(fmt::format("level {} could not be played", levels[i]));
        CurveBand& band = BandOf(curve, levels[i]);
        AddTo(IsBrickLevel(levels[i]) ? band.random : band.randomInSpecials, measures[i]->random);
        AddTo(IsBrickLevel(levels[i]) ? band.bot : band.botInSpecials, measures[i]->bot);
        // For special levels this adds an empty tally and changes nothing.
        AddTo(band.model, measures[i]->model);
    }
    return curve;
}

std::string TableOf(const Curve& curve) {
    std::string table =
        "| Levels | Random: attempts | clears | in the model | % with 1 / 2 / 3 stars | minutes "
        "| Bot: clears | % with 1 / 2 / 3 stars | minutes | Special levels: random | bot |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const CurveBand& band : curve) {
        // Nine cells make eleven columns, as each of the two Details texts brings a bar of its
        // own.
        table += fmt::format("| {}–{} | {} | {} | {} | {} | {} | {} | {} | {} |\n", band.from, band.to,
                             band.random.attempts, Rate(band.random), Rate(band.model), Details(band.random),
                             Rate(band.bot), Details(band.bot), Rate(band.randomInSpecials), Rate(band.botInSpecials));
    }
    return table;
}
