#include "levels/generate/RescueDesigner.h"

#include <array>
#include <set>
#include <stdexcept>

#include "data/board/Board.h"
#include "levels/generate/Twists.h"
#include "playtest/bot/RoomOrder.h"
#include "rescue/EventMap.h"
#include "util/JsonHelper.h"

namespace {

constexpr int kMapsOfAKind = 16;
constexpr int kMapsShownByHand = 2;

// The rows of a tower that wait above the board, at the start of the campaign and at its end.
constexpr float kFirstQueuedRows = 4;
constexpr float kLastQueuedRows = 10;
// A tower with more holes than this looks like rubble.
constexpr float kLeastDensity = 0.6f;

/// What may be worked into a tower: nothing that reaches sideways, where it would break event bricks by accident.
const std::set<std::string> kHarmlessTopics{
    "ADD_BALL_1", "ADD_BALL_2",   "ADD_BALL_3", "SPLASH_ENERGY",  "LASER_UPDOWN", "diamond",   "gems",
    "big",        "bomb_up_down", "missile",    "open_and_close", "transparency", "lightning", "gift"};
// The levels from which the towers have one more of those.
constexpr std::array kBusierFrom{0, 150, 400};

constexpr std::array kGroupBricks{std::pair{BRICK_SHAPE::event_1, BRICK_EVENT_TYPE::event_a},
                                  std::pair{BRICK_SHAPE::event_2, BRICK_EVENT_TYPE::event_b},
                                  std::pair{BRICK_SHAPE::event_3, BRICK_EVENT_TYPE::event_c}};

bool IsRoom(const Tile& tile) {
    return tile.shape == BRICK_SHAPE::unbreakable && tile.isBig;
}

bool IsTower(const Tile& tile) {
    return tile.isBrick && tile.toughness == 0;
}

int CountBricks(const Sketch& sketch) {
    return static_cast<int>(std::ranges::count_if(sketch.Cells(), [&](IVec2 cell) { return sketch.At(cell).isBrick; }));
}

std::set<int> GroupsOf(const TableEventMapInfo& room) {
    const auto map = Util::JsonHelper::LoadResource<TableEventMap>(EventMap::PathOf(room));
    if (!map) throw std::runtime_error(EventMap::PathOf(room) + " cannot be read");
    std::set<int> groups;
    for (const TableEventMapObject& object : map->o) groups.insert(object.b);
    for (const TableEventMapRope& rope : map->r) groups.insert(rope.b);
    return groups;
}

/// Puts the room where the setting has it, and empties those cells.
void PlaceRoom(RescueDesign& design) {
    std::vector<IVec2> cells = design.sketch.Cells();
    std::erase_if(cells, [&](IVec2 cell) { return !IsRoom(design.sketch.At(cell)); });
    for (const IVec2 cell : cells) design.sketch.Set(cell, {});
    design.room.x = cells.at(0).x;
    design.room.y = cells.front().y;
    design.room.s = cells.back().x - cells.front().x;
}

/// The towers alone, carried on above the board.
Sketch OutlineOfTowers(const Sketch& setting, int queuedRows) {
    Sketch outline(setting.Width(), setting.Height() + queuedRows);
    for (const IVec2 cell : outline.Cells()) {
        const Tile& tile = setting.At({cell.x, std::min(cell.y, setting.Height() - 1)});
        if (IsTower(tile)) outline.Set(cell, tile);
    }
    return outline;
}

}  // namespace

RescueDesigner::RescueDesigner(const Stock& stock, uint64_t seed)
    : m_stock(stock),
      m_random(seed),
      m_settings(stock.settings, m_random),
      m_weaves(stock.weaves, m_random),
      m_twists(stock.syllabus, m_random) {}

RescueDesign RescueDesigner::Design(int level, MISSION_TYPE mission) {
    const TableEventMapInfo room = NextRoom(mission);
    const std::string path = EventMap::PathOf(room);
    const Motif* setting = m_settings.Draw([&](const Motif& motif) { return !m_seen.contains({path, motif.name}); });
    if (!setting) throw std::runtime_error("the stock has no new setting for " + path);
    m_seen.emplace(path, setting->name);

    Sketch drawing = setting->sketch.Recoloured(m_random.Range(0, static_cast<int>(BRICK_COLOR_TYPE::MAX)));
    if (m_random.Range(0, 2) == 0) drawing = drawing.Mirrored();
    RescueDesign design{Sketch(drawing.Width(), 0), room, WinningOrder(room)};
    design.sketch.Paste(drawing, {0, Board::RowsFor(drawing.Width()) - drawing.Height()});

    PlaceRoom(design);
    DealGroups(design);
    RaiseTowers(design.sketch, level);
    design.sketch.RoundCorners();
    return design;
}

// The maps of a kind are numbered from easy to cunning, and come round in that order.
TableEventMapInfo RescueDesigner::NextRoom(MISSION_TYPE mission) {
    const EVENT_MAP_TYPE kind = mission == MISSION_TYPE::GIRL      ? EVENT_MAP_TYPE::BEAUTY
                                : mission == MISSION_TYPE::MONSTER ? EVENT_MAP_TYPE::MONSTER
                                                                   : EVENT_MAP_TYPE::TREASURE;
    return {(kMapsShownByHand + m_roomsUsed[kind]++) % kMapsOfAKind + 1, kind};
}

// At random, so that a brick's place tells nothing of its turn. A place that is left over gets a plain brick.
void RescueDesigner::DealGroups(RescueDesign& design) {
    const std::set<int> used = GroupsOf(design.room);
    std::vector groupOfPlace{1, 2, 3};
    Shuffle(groupOfPlace, m_random);
    for (const IVec2 cell : design.sketch.Cells()) {
        Tile tile = design.sketch.At(cell);
        if (!tile.IsEventBrick()) continue;
        const int group = groupOfPlace[static_cast<int>(tile.shape) - static_cast<int>(BRICK_SHAPE::event_1)];
        std::tie(tile.shape, tile.event) = kGroupBricks[group - 1];
        if (!used.contains(group)) tile = {.isBrick = true, .color = tile.color, .event = BRICK_EVENT_TYPE::fix};
        design.sketch.Set(cell, tile);
    }
}

void RescueDesigner::RaiseTowers(Sketch& sketch, int level) {
    const float progress = static_cast<float>(level) / ConstData::levelCount;
    const Sketch outline = OutlineOfTowers(sketch, std::lround(std::lerp(kFirstQueuedRows, kLastQueuedRows, progress)));

    // Twists come in mirrored pairs, so a lone tower is given a twin until they are in.
    Sketch twins = outline;
    twins.Paste(outline.Mirrored(), {0, 0});
    Sketch towers = Weave(twins);
    AddTwists(towers, level);
    for (const IVec2 cell : outline.Cells()) {
        if (outline.At(cell).isBrick) sketch.Set(cell, towers.At(cell));
    }
}

Sketch RescueDesigner::Weave(const Sketch& outline) {
    Sketch towers(outline.Width(), outline.Height());
    const int tint = m_random.Range(0, static_cast<int>(BRICK_COLOR_TYPE::MAX));
    m_weaves.Draw([&](const Motif& weave) {
        for (const IVec2 cell : outline.Cells()) {
            if (!outline.At(cell).isBrick) continue;
            const int fromWall = std::min(cell.x, outline.Opposite(cell).x);
            towers.Set(cell, weave.sketch.At({fromWall % weave.sketch.Width(), cell.y % weave.sketch.Height()}));
        }
        return CountBricks(towers) >= kLeastDensity * CountBricks(outline);
    });
    towers.RoundCorners();
    return towers.Recoloured(tint);
}

void RescueDesigner::AddTwists(Sketch& towers, int level) {
    for (const int from : kBusierFrom) {
        if (level < from) continue;
        m_twists.Draw([&](const Topic& topic) {
            if (!kHarmlessTopics.contains(topic.name) || !m_stock.IsKnown(topic.name, level)) return false;
            Sketch changed = towers;
            if (!Twists::Add(topic, changed, m_random)) return false;
            towers = std::move(changed);
            return true;
        });
    }
}
