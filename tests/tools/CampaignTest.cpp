/*
 * Holds the shipped maps to the rules of the campaign. The fixture loads each map under its level
 * number, in ascending order, and the tests walk that list or play from it. Some look at the maps
 * as they lie: traps, widths, when a topic first appears and returns, likeness between levels.
 * Others play the model with random aim and measure clear rates and times, or generate a few
 * levels anew and compare their text with the loaded one. Each test builds its own fixture, so
 * none sees another's changes.
 */
#include <boost/mp11/algorithm.hpp>
#include <gmock/gmock.h>

#include "data/board/Board.h"
#include "engine/core/Resources.h"
#include "levels/Campaign.h"
#include "levels/generate/Generator.h"
#include "levels/generate/MapFile.h"
#include "levels/generate/MapReview.h"
#include "playtest/bot/ModelPlay.h"

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

namespace {

/// The maps that are shipped.
class CampaignTest : public testing::Test {
protected:
    CampaignTest() {
        Campaign().LoadTables();
        for (const std::string& path : Resources::List("Table/brickMap/Output", ".json")) {
            // The digits after the last underscore are the level: a path ending in "_70.json"
            // gives 70, as stoi stops at the dot. A file without a number there makes stoi throw
            // and fails the test.
            const int level = std::stoi(path.substr(path.rfind('_') + 1));
            m_maps[level] = Table::Map::GetTableMap(level).value();
        }
    }

    /// Random play in the model, at every `every`-th level of that stretch that is no rescue.
    std::vector<Attempt> PlayAtRandom(int from, int to, int every, int attemptsEach) {
        std::vector<Attempt> attempts;
        for (int level = from; level <= to; level += every) {
            // Levels that divide by 5 are left out, so levels 21 to 200 with two attempts each
            // give 144 * 2 = 288 attempts.
            if (level % 5 == 0) continue;
            const ModelBoard board(m_maps.at(level), Campaign::MissionOf(level));
            for (int i = 0; i < attemptsEach; ++i) {
                // The last argument is the count of attempts so far: it differs for each attempt
                // of one call, and is the same again in the next run.
                attempts.push_back(ModelPlay::Play(board, Aim::Skill::Random, attempts.size()));
            }
        }
        return attempts;
    }

    std::map<int, TableMap> m_maps;
};

float ClearRate(const std::vector<Attempt>& attempts) {
    // Without the cast this would be a division of whole numbers. An empty list gives 0 / 0, which
    // is no number and fails any comparison made with it.
    return static_cast<float>(std::ranges::count(attempts, true, &Attempt::isCleared)) / attempts.size();
}

template <class Enum>
void AddNames(std::set<std::string>& names) {
    // Walks the enumerators at compile time, so the enum must have been described to Boost.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto one) { names.insert(one.name); });
}

std::set<std::string> EveryTopic() {
    std::set<std::string> names{"big", "dynamite"};
    AddNames<BRICK_SHAPE>(names);
    AddNames<BRICK_EVENT_TYPE>(names);
    AddNames<BUFF_TYPE>(names);
    // What is dropped here need not appear in the campaign. A gate still counts through its
    // entrance, as only its exit is dropped.
    std::erase_if(names, [](const std::string& name) {
        return name == "NONE" || name == "key" || name.starts_with("event_") || name.ends_with("_EXIT");
    });
    return names;
}

TEST_F(CampaignTest, BoardsComeInEveryWidthAndFallIntoNoTrap) {
    std::set<int> widths;
    int tall = 0;
    for (const auto& [level, map] : m_maps) {
        EXPECT_EQ(map.l, level);
        EXPECT_THAT(MapReview::Traps(map, Campaign::MissionOf(level)), IsEmpty()) << "level " << level;
        widths.insert(map.w);
        // Adds 1 for each map with more rows than the board shows at its width.
        tall += map.h > Board::RowsFor(map.w);
    }
    EXPECT_THAT(widths, testing::ElementsAre(9, 10, 11, 12, 13, 14, 15));
    EXPECT_GT(tall, 100);
}

TEST_F(CampaignTest, EverythingComesInAloneAndKeepsComingBack) {
    constexpr int kLastDebut = 200;
    constexpr int kLongestAbsence = 160;
    std::map<std::string, std::vector<int>> levelsOf;
    for (const auto& [level, map] : m_maps) {
        std::vector<std::string> news;
        for (const std::string& topic : MapReview::TopicsOf(map)) {
            // The levels come in ascending order, so an empty list means a debut. Level 1 may
            // bring in several topics at once.
            if (levelsOf[topic].empty() && level > 1) news.push_back(topic);
            levelsOf[topic].push_back(level);
        }
        EXPECT_THAT(news, testing::SizeIs(Le(level <= kLastDebut ? 1 : 0))) << "level " << level;
    }
    for (const std::string& topic : EveryTopic()) {
        std::vector<int>& levels = levelsOf[topic];
        ASSERT_FALSE(levels.empty()) << topic;
        // The end of the campaign counts as one more appearance, so that a topic cannot fade out
        // early. With 1000 levels, one last seen at 830 leaves a gap of 170 and fails.
        levels.push_back(ConstData::levelCount);
        for (size_t i = 1; i < levels.size(); ++i) {
            EXPECT_LE(levels[i] - levels[i - 1], kLongestAbsence) << topic << " after level " << levels[i - 1];
        }
    }
}

TEST_F(CampaignTest, NoTwoLevelsAreAlike) {
    std::map<int, MapReview::Look> looks;
    for (const auto& [level, map] : m_maps) {
        if (map.em.Exists()) continue;
        const MapReview::Look look(map);
        // Each look is held against those of all earlier levels, so every pair is compared once.
        for (const auto& [earlier, other] : looks) ASSERT_LT(look.Likeness(other), 0.8f) << earlier << ", " << level;
        looks.emplace(level, look);
    }
    EXPECT_EQ(looks.size(), 850u);
}

TEST_F(CampaignTest, RandomAimClearsLessAndLessInWavesOfAFewMinutes) {
    EXPECT_GE(ClearRate(PlayAtRandom(1, 20, 1, 30)), 0.9f);
    const std::vector<Attempt> early = PlayAtRandom(21, 200, 1, 2);
    EXPECT_THAT(ClearRate(early), AllOf(Ge(0.5f), Le(0.8f)));

    // Levels that end in 9 are the hardest of their ten, and those that end in 1 the easiest.
    const std::vector<Attempt> hard = PlayAtRandom(209, 1000, 10, 5);
    // Both stretches take 80 levels with five attempts each, so the two rates rest on 400 attempts
    // apiece.
    const std::vector<Attempt> easy = PlayAtRandom(201, 1000, 10, 5);
    EXPECT_GE(ClearRate(hard), 0.2f);
    EXPECT_GT(ClearRate(easy), ClearRate(hard) + 0.05f);
    EXPECT_LE(ClearRate(easy), 0.5f);

    for (std::vector<Attempt> clears : {early, hard, easy}) {
        std::erase_if(clears, [](const Attempt& attempt) { return !attempt.isCleared; });
        std::ranges::sort(clears, {}, &Attempt::seconds);
        // The middle of the sorted times is the median, which a few very long games do not shift.
        EXPECT_THAT(clears[clears.size() / 2].seconds, AllOf(Ge(60), Le(240)));
    }
}

TEST_F(CampaignTest, TheMapsAreWhatTheStockMakes) {
    const Generator generator(Stock(CAROM_PROJECT "/tools/levels/stock"), Generator::kSeed);
    for (const int level : {1, 22, 30, 31, 70, 518, 998}) {
        EXPECT_TRUE(MapFile::Text(generator.Make(level).value()) == MapFile::Text(m_maps.at(level)))
            << "level " << level << " is out of date: run carom-levels generate";
    }
}

}  // namespace
