/*
 * Composes levels by pairing a layout with a motif from a shuffled deck and rejecting what breaks
 * a rule. Design picks the pair, Arrange builds and checks a candidate, and AddTwists then puts
 * further topics on the accepted board. The looks of earlier levels, the deck order, the place in
 * the rhythm and the one random generator carry over between calls, so the result for a level
 * depends on all the calls before it.
 */
#include "levels/generate/Designer.h"

#include <array>
#include <stdexcept>

#include "levels/generate/Twists.h"

namespace {

constexpr int kTriesPerMotif = 12;
constexpr int kFewestBricks = 38;
constexpr int kMostBricks = 240;
// The levels from which a board may have two twists, and three.
constexpr std::array kBusierFrom{60, 250};

/// The last brick level of each hundred.
bool IsMarathon(int level) {
    return level % 100 == 99;
}

// A topic with 3 turns gets 3 cards, and so comes up three times as often as one with a single
// turn.
std::vector<Topic> TurnsOf(const std::vector<Topic>& syllabus) {
    std::vector<Topic> turns;
    for (const Topic& topic : syllabus) turns.insert(turns.end(), topic.turns, topic);
    return turns;
}

}  // namespace

// The decks shuffle with m_random and m_twists points into m_turns, so both must be declared
// before them. The other decks point into the stock, which must outlive the designer.
Designer::Designer(const Stock& stock, uint64_t seed)
    : m_stock(stock),
      m_random(seed),
      m_layouts(stock, m_random),
      m_turns(TurnsOf(stock.syllabus)),
      m_twists(m_turns, m_random),
      m_pictures(stock.pictures, m_random),
      m_tokens(stock.tokens, m_random),
      m_boards(stock.boards, m_random),
      m_vaults(stock.vaults, m_random),
      m_weaves(stock.weaves, m_random),
      m_trims(stock.trims, m_random) {}

Sketch Designer::Design(int level, MISSION_TYPE mission) {
    using Beat = std::pair<Layout, Deck<Motif>*>;
    const Beat portrait{&Layouts::Portrait, &m_pictures};
    const Beat tower{&Layouts::Tower, &m_pictures};
    const Beat puzzle{&Layouts::Puzzle, &m_boards};
    const Beat flock{&Layouts::Flock, &m_tokens};
    const Beat tapestry{&Layouts::Tapestry, &m_weaves};
    const Beat medallion{&Layouts::Medallion, &m_trims};
    // Its length is prime, so that no layout is always the hard one of its ten levels.
    const std::array rhythm{portrait, puzzle, portrait, tapestry, tower,     portrait, flock,
                            portrait, puzzle, tower,    portrait, medallion, portrait};

    // The rhythm moves on even when one of the lines below replaces the beat. Of those the last
    // match wins, so dynamite goes before a debut, and a debut before a marathon.
    Beat beat = rhythm[m_beat++ % rhythm.size()];
    if (IsMarathon(level)) beat = {&Layouts::Marathon, &m_weaves};
    if (DebutAt(level)) beat = {&Layouts::Study, &m_pictures};
    if (mission == MISSION_TYPE::DYNAMITE) beat = {&Layouts::Vault, &m_vaults};

    std::optional<Sketch> sketch;
    // The work happens inside the test: the first motif that yields a sketch goes to the bottom of
    // its deck, while those that failed keep their places for later levels.
    beat.second->Draw([&](const Motif& motif) {
        for (int i = 0; i < kTriesPerMotif && !sketch; ++i) sketch = Arrange(beat.first, motif, level, mission);
        return sketch.has_value();
    });
    if (!sketch) throw std::runtime_error("the stock has nothing new for level " + std::to_string(level));

    // Remembered before the extra twists, as Arrange compares candidates without them as well.
    Remember(sketch->ToMap(level, 1));
    if (!DebutAt(level) && !IsMarathon(level)) AddTwists(*sketch, level, mission);
    return *sketch;
}

std::optional<Sketch> Designer::Arrange(Layout layout, const Motif& motif, int level, MISSION_TYPE mission) {
    Sketch sketch = (m_layouts.*layout)(motif.sketch);
    sketch.RoundCorners();
    const TableMap map = sketch.ToMap(level, 1);
    if (std::ssize(map.br) < kFewestBricks || std::ssize(map.br) > kMostBricks) return std::nullopt;
    if (!IsTaught(map) || !MapReview::Traps(map, mission).empty()) return std::nullopt;

    const MapReview::Look look(map);
    const auto isAlike = [&](const MapReview::Look& other) { return look.Likeness(other) > kGreatestLikeness; };
    if (std::ranges::any_of(m_looks, isAlike)) return std::nullopt;

    const Topic* debut = DebutAt(level);
    // Added after the checks on brick count and likeness, which therefore judge the plain board.
    if (debut && !AddTwist(*debut, sketch, level, mission)) return std::nullopt;
    return sketch;
}

// Works on a copy, so a twist that fails or makes a trap leaves the sketch as it was.
bool Designer::AddTwist(const Topic& topic, Sketch& sketch, int level, MISSION_TYPE mission) {
    Sketch changed = sketch;
    if (!Twists::Add(topic, changed, m_random)) return false;
    if (!MapReview::Traps(changed.ToMap(level, 1), mission).empty()) return false;
    sketch = std::move(changed);
    return true;
}

void Designer::AddTwists(Sketch& sketch, int level, MISSION_TYPE mission) {
    // Gives 1 at level 59, 2 from level 60 and 3 from level 250.
    const int most = 1 + static_cast<int>(std::ranges::count_if(kBusierFrom, [&](int from) { return level >= from; }));
    // The upper end of Range is exclusive. At level 100 it gives 1 or 2, and the added 1 is the
    // pass for the prize.
    for (int left = m_random.Range(1, most + 1) + 1; left > 0; --left) {
        // Read anew in each pass, since the one before may have added a topic.
        const std::set<std::string> present = MapReview::TopicsOf(sketch.ToMap(level, 1));
        // The last is always a prize to go for.
        m_twists.Draw([&](const Topic& topic) {
            // AddTwist must stay last in the chain, because it changes the sketch. A pass in which
            // no topic is accepted adds nothing.
            return topic.debut < level && !present.contains(topic.name) &&
                   topic.name.starts_with("ADD_BALL") == (left == 1) && AddTwist(topic, sketch, level, mission);
        });
    }
}

const Topic* Designer::DebutAt(int level) const {
    const auto topic = std::ranges::find(m_stock.syllabus, level, &Topic::debut);
    return topic == m_stock.syllabus.end() ? nullptr : &*topic;
}

bool Designer::IsTaught(const TableMap& map) const {
    return std::ranges::all_of(MapReview::TopicsOf(map),
                               [&](const auto& name) { return m_stock.IsKnown(name, map.l); });
}
