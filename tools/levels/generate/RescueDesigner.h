#pragma once

#include <map>
#include <set>

#include "levels/generate/Deck.h"
#include "levels/generate/Stock.h"

/// A rescue level but for its hit points.
struct RescueDesign {
    /// The room's cells are empty.
    Sketch sketch;
    TableEventMapInfo room;
    /// The order of groups that wins the room.
    std::vector<int> wins;
};

/// Draws the rescue levels one after another: the next map of the level's kind, in the next setting of the stock.
class RescueDesigner {
public:
    /// The rescues before this one are written by hand.
    static constexpr int kFirstLevel = 45;

    RescueDesigner(const Stock& stock, uint64_t seed);

    /// To be called in the order of the levels. Throws when a rescue map cannot be read.
    RescueDesign Design(int level, MISSION_TYPE mission);

private:
    TableEventMapInfo NextRoom(MISSION_TYPE mission);
    void DealGroups(RescueDesign& design);
    void RaiseTowers(Sketch& sketch, int level);
    Sketch Weave(const Sketch& outline);
    void AddTwists(Sketch& towers, int level);

    const Stock& m_stock;
    RandomGenerator m_random;
    Deck<Motif> m_settings;
    Deck<Motif> m_weaves;
    Deck<Topic> m_twists;
    /// How many rooms of each kind have been handed out.
    std::map<EVENT_MAP_TYPE, int> m_roomsUsed;
    /// The path of a map and the name of a setting, for each pair that has been used.
    std::set<std::pair<std::string, std::string>> m_seen;
};
