#pragma once

#include "levels/generate/Deck.h"
#include "levels/generate/Layouts.h"
#include "levels/generate/MapReview.h"

/// Draws the brick and dynamite levels one after another, and remembers them so that no two are alike. It settles
/// everything but the hit points.
class Designer {
public:
    /// No level has more in common with an earlier one.
    static constexpr float kGreatestLikeness = 0.7f;

    Designer(const Stock& stock, uint64_t seed);

    /// To be called in the order of the levels. Throws when the stock has run dry.
    Sketch Design(int level, MISSION_TYPE mission);
    /// Tells of a level that was made by hand.
    void Remember(const TableMap& map) { m_looks.emplace_back(map); }

private:
    using Layout = Sketch (Layouts::*)(const Sketch&);

    std::optional<Sketch> Arrange(Layout layout, const Motif& motif, int level, MISSION_TYPE mission);
    bool AddTwist(const Topic& topic, Sketch& sketch, int level, MISSION_TYPE mission);
    void AddTwists(Sketch& sketch, int level, MISSION_TYPE mission);
    const Topic* DebutAt(int level) const;
    bool IsTaught(const TableMap& map) const;

    const Stock& m_stock;
    RandomGenerator m_random;
    Layouts m_layouts;
    /// A topic of the syllabus for each of its turns.
    std::vector<Topic> m_turns;
    Deck<Topic> m_twists;
    Deck<Motif> m_pictures;
    Deck<Motif> m_tokens;
    Deck<Motif> m_boards;
    Deck<Motif> m_vaults;
    Deck<Motif> m_weaves;
    Deck<Motif> m_trims;
    size_t m_beat = 0;
    std::vector<MapReview::Look> m_looks;
};
