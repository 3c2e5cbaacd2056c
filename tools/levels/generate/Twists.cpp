#include "levels/generate/Twists.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "data/board/Board.h"
#include "levels/generate/Deck.h"

namespace Twists {

namespace {

constexpr IVec2 kUp{0, 1};
constexpr IVec2 kRight{1, 0};
// Anything lower is gone before it can be used, or is in the way of every shot.
constexpr int kLowestRow = 3;
// A brick that does something should get to do it, and a big one stands for four.
constexpr float kEventToughness = 0.6f;
constexpr float kBigToughness = 3;

using Spot = std::function<bool(const Sketch&, IVec2)>;

int RowsOf(const Sketch& level) {
    return Board::RowsFor(level.Width());
}

/// The bricks that are met in going from the cell that way.
int BricksFrom(const Sketch& level, IVec2 cell, IVec2 way) {
    int count = 0;
    for (cell += way; level.Contains(cell); cell += way) count += level.At(cell).isBrick;
    return count;
}

/// An empty cell that will sink with the board.
bool IsGap(const Sketch& level, IVec2 cell) {
    for (int y = 0; y < cell.y; ++y) {
        if (level.At({cell.x, y}).IsAnchored()) return false;
    }
    return cell.y >= kLowestRow && level.At(cell).IsEmpty();
}

Spot Facing(IVec2 way) {
    return [way](const Sketch& level, IVec2 cell) {
        const int x = cell.x + way.x;
        return level.At(cell).IsPlain() && x >= 0 && x < level.Width() && !level.At(cell + way).isBrick &&
               level.At(cell - way).isBrick;
    };
}

bool IsCore(const Sketch& level, IVec2 cell) {
    return level.At(cell).IsPlain() && level.BricksAround(cell) >= 5;
}

bool IsNook(const Sketch& level, IVec2 cell) {
    return IsGap(level, cell) && level.BricksAround(cell) >= 3 && level.BricksAround(cell) < 8;
}

bool IsBeside(const Sketch& level, IVec2 cell) {
    return IsGap(level, cell) && level.BricksAround(cell) < 6 &&
           BricksFrom(level, cell, kRight) + BricksFrom(level, cell, -kRight) >= level.Width() / 2;
}

bool IsUnder(const Sketch& level, IVec2 cell) {
    return IsGap(level, cell) && level.At(cell + kUp).isBrick && !level.At(cell - kUp).isBrick &&
           BricksFrom(level, cell, kUp) >= 3;
}

/// Where a brick can stay for good, since nothing will come down on it.
bool IsPost(const Sketch& level, IVec2 cell) {
    for (int y = cell.y; y < level.Height(); ++y) {
        if (!level.At({cell.x, y}).IsEmpty()) return false;
    }
    const bool isAtSide = std::min(cell.x, level.Opposite(cell).x) < level.Width() / 3;
    return isAtSide && cell.y >= kLowestRow && cell.y < RowsOf(level) - 1;
}

/// The lower left of four plain bricks of one colour, with no big brick next to them.
bool IsBlock(const Sketch& level, IVec2 cell) {
    for (const IVec2 step : Sketch(4, 4).Cells()) {
        const Tile& tile = level.At(cell + step - 1);
        const bool isInside = step.x % 3 != 0 && step.y % 3 != 0;
        if (isInside ? !tile.IsPlain() || tile.color != level.At(cell).color : tile.isBig) return false;
    }
    return true;
}

/// A topic being worked into a level.
class Placer {
public:
    Placer(const Topic& topic, Sketch& level, RandomGenerator& random)
        : m_topic(topic), m_level(level), m_random(random) {}

    /// In the left half and again in the right, wherever both cells are such a spot.
    bool Pairs(const Spot& spot) {
        const auto isPair = [&](const Sketch& level, IVec2 cell) {
            return 2 * cell.x < level.Width() && spot(level, cell) && spot(level, level.Opposite(cell));
        };
        return Repeat(isPair, [&](IVec2 cell) {
            Put(cell, m_topic.name);
            if (m_level.Opposite(cell) != cell) Put(m_level.Opposite(cell), m_topic.name);
        });
    }

    bool Singles(const Spot& spot) {
        return Repeat(spot, [&](IVec2 cell) { Put(cell, m_topic.name); });
    }

    /// Every plain brick of a row that is open from below.
    bool Stripe() {
        const std::optional<IVec2> start = Find(Facing(-kUp), RowsOf(m_level));
        if (!start) return false;
        const Tile model = m_level.At(*start);
        for (IVec2 cell(0, start->y); cell.x < m_level.Width(); ++cell.x) {
            if (m_level.At(cell).IsPlain() && m_level.At(cell).color == model.color) Put(cell, m_topic.name);
        }
        return true;
    }

    bool Blocks() {
        const auto oppositeOf = [&](IVec2 corner) { return m_level.Opposite(corner) - kRight; };
        const auto isPair = [&](const Sketch& level, IVec2 cell) {
            const int apart = oppositeOf(cell).x - cell.x;
            return (apart == 0 || apart > 2) && IsBlock(level, cell) && IsBlock(level, oppositeOf(cell));
        };
        return Repeat(isPair, [&](IVec2 cell) {
            for (const IVec2 corner : {cell, oppositeOf(cell)}) {
                Tile tile = m_level.At(corner).With(m_topic.name);
                tile.toughness = kBigToughness;
                for (const IVec2 step : Sketch(2, 2).Cells()) m_level.Set(corner + step, tile);
            }
        });
    }

    /// A key in the open, and locks higher up, all on the board from the start.
    bool Locks() {
        const std::optional<IVec2> key = Find(Facing(-kUp), m_level.Bottom() + 2);
        if (!key) return false;
        Put(*key, "key");
        return Pairs([&](const Sketch& level, IVec2 cell) {
            return IsCore(level, cell) && cell.y > key->y + 1 && cell.y < RowsOf(level);
        });
    }

    /// A way in under the bricks, and a way out on top of them.
    bool Gate() {
        const std::optional<IVec2> entry = Find(IsUnder, RowsOf(m_level) / 2);
        if (!entry) return false;
        const auto isOnTop = [&](const Sketch& level, IVec2 cell) {
            return cell.y > entry->y + 3 && IsGap(level, cell) && level.At(cell - kUp).isBrick &&
                   !level.At(cell + kUp).isBrick;
        };
        const std::optional<IVec2> exit = Find(isOnTop, RowsOf(m_level));
        if (!exit) return false;
        Put(*entry, m_topic.name);
        m_level.Set(*exit, {.buff = BUFF_TYPE(static_cast<int>(m_level.At(*entry).buff) + 1)});
        return true;
    }

private:
    /// Any such spot below that row, away from others of the topic.
    std::optional<IVec2> Find(const Spot& spot, int rowLimit) {
        std::vector<IVec2> cells = Sketch(m_level.Width(), rowLimit).Cells();
        std::erase_if(cells, [&](IVec2 cell) {
            const auto isNear = [&](IVec2 other) {
                return std::abs(cell.x - other.x) + std::abs(cell.y - other.y) < 3;
            };
            return !spot(m_level, cell) || std::ranges::any_of(m_taken, isNear);
        });
        if (cells.empty()) return std::nullopt;
        return m_taken.emplace_back(Pick(cells, m_random));
    }

    /// A tall level gets more.
    bool Repeat(const Spot& spot, const std::function<void(IVec2)>& place) {
        const int rows = std::max(m_level.Height(), RowsOf(m_level));
        int placed = 0;
        for (; placed < m_topic.count * rows / RowsOf(m_level); ++placed) {
            const std::optional<IVec2> cell = Find(spot, rows);
            if (!cell) break;
            place(*cell);
        }
        return placed > 0;
    }

    void Put(IVec2 cell, const std::string& word) {
        Tile tile = m_level.At(cell).With(word);
        if (tile.event != BRICK_EVENT_TYPE::NONE && tile.event != BRICK_EVENT_TYPE::lightning) {
            tile.toughness *= kEventToughness;
        }
        // A deflector sends the balls up and away from its wall.
        if (tile.shape == BRICK_SHAPE::tele && 2 * cell.x < m_level.Width()) tile = tile.Mirrored();
        m_level.Set(cell, tile);
    }

    const Topic& m_topic;
    Sketch& m_level;
    RandomGenerator& m_random;
    std::vector<IVec2> m_taken;
};

}  // namespace

bool Add(const Topic& topic, Sketch& level, RandomGenerator& random) {
    static const std::map<std::string, Spot> kPaired{{"core", IsCore},        {"nook", IsNook}, {"beside", IsBeside},
                                                     {"under", IsUnder},      {"post", IsPost}, {"top", Facing(kUp)},
                                                     {"bottom", Facing(-kUp)}};
    Placer placer(topic, level, random);
    if (kPaired.contains(topic.spot)) return placer.Pairs(kPaired.at(topic.spot));
    if (topic.spot == "left") return placer.Singles(Facing(-kRight));
    if (topic.spot == "right") return placer.Singles(Facing(kRight));
    if (topic.spot == "stripe") return placer.Stripe();
    if (topic.spot == "block") return placer.Blocks();
    if (topic.spot == "lock") return placer.Locks();
    if (topic.spot == "gate") return placer.Gate();
    throw std::runtime_error("the syllabus puts " + topic.name + " on the unknown spot " + topic.spot);
}

}  // namespace Twists
