#include "levels/generate/Tuner.h"

#include <array>

#include "data/board/Board.h"
#include "levels/generate/Deck.h"
#include "playtest/bot/ModelPlay.h"

namespace Tuner {

namespace {

/// A stretch of the campaign: the clear rate of its easiest levels, at its start and at its end.
struct Stretch {
    int first;
    int last;
    float startRate;
    float endRate;
};
constexpr Stretch kEarly{21, 200, 0.75f, 0.71f};
constexpr Stretch kLate{201, ConstData::levelCount, 0.45f, 0.40f};
/// How much lower the rate of a hard level is.
constexpr float kWaveDepth = 0.14f;
/// By the level's last digit, from 0 (easy) to 1 (hard).
constexpr std::array kWave{0.5f, 0.f, 0.3f, 0.55f, 0.8f, 0.5f, 0.f, 0.3f, 0.65f, 1.f};

constexpr float kFirstScale = 25;
constexpr int kRoughPlays = 40;
constexpr int kFinePlays = 160;
/// Gentle rises are tried first, and steeper ones when the level would be over too soon or its numbers too small.
constexpr std::array kSteepness{1.5f, 2.4f, 3.3f};
constexpr float kEnoughSeconds = 70;
constexpr float kEnoughHitPoints = 14;

/// How the hit points are spread over a level's bricks.
enum class Scheme { ByColour, Even, HardShell, HardCore, Count };

/// A brick is tougher the more rounds there are to break it in, so that a level builds up instead of being decided by
/// its lowest row. It goes up every second row, and not beyond the top of the board.
float RiseAt(int row, int columns, float steepness) {
    constexpr float kMiddleRow = 9;
    const float rounds = std::min(row, Board::RowsFor(columns) + 1) / 2 * 2;
    return std::pow(rounds / kMiddleRow, steepness);
}

Sketch Shaded(Sketch sketch, float steepness, RandomGenerator& random) {
    const auto scheme = Scheme(random.Range(0, static_cast<int>(Scheme::Count)));
    std::vector<float> byColour{0.7f, 0.7f, 0.7f, 1, 1, 1, 1, 1.4f, 1.4f};
    Shuffle(byColour, random);

    const auto shadeOf = [&](IVec2 cell) {
        const bool isInside = sketch.BricksAround(cell) >= 7;
        switch (scheme) {
            case Scheme::ByColour: return byColour[static_cast<int>(sketch.At(cell).color)];
            case Scheme::Even: return 1.f;
            case Scheme::HardShell: return isInside ? 0.7f : 1.f;
            default: return isInside ? 1.5f : 0.8f;
        }
    };
    for (const IVec2 cell : sketch.Cells()) {
        Tile tile = sketch.At(cell);
        if (tile.isBrick && !tile.isBig) tile.toughness *= shadeOf(cell) * RiseAt(cell.y, sketch.Width(), steepness);
        sketch.Set(cell, tile);
    }
    return sketch;
}

/// One way of spreading the hit points, and the search for the scale at which it meets the target.
class Search {
public:
    Search(Sketch shaded, int level, MISSION_TYPE mission)
        : m_sketch(std::move(shaded)), m_level(level), m_mission(mission) {}

    /// A staircase: each clear makes the bricks tougher and each failure softer, in steps that balance at the target
    /// rate and shrink as it goes.
    void Climb(int plays, RandomGenerator& random) {
        constexpr float kFirstStride = 0.4f;
        constexpr float kPlaysToHalveStride = 10;
        for (; plays > 0; --plays) {
            const Attempt attempt = ModelPlay::Play(ModelBoard(Map(), m_mission), Aim::Skill::Random, random.Next());
            const float stride = kFirstStride / (1 + m_plays++ / kPlaysToHalveStride);
            m_scale *= 1 + stride * (attempt.isCleared - TargetClearRate(m_level));
            if (attempt.isCleared) m_seconds = std::lerp(m_seconds, attempt.seconds, 0.2f);
        }
    }

    /// 1 or more for a level that lasts long enough and whose bricks do not break at a touch.
    float Substance() const {
        const TableMap map = Map();
        float hitPoints = 0;
        for (const TableGameBrick& brick : map.br) hitPoints += brick.hp;
        return std::min(m_seconds / kEnoughSeconds, hitPoints / map.br.size() / kEnoughHitPoints);
    }

    TableMap Map() const { return m_sketch.ToMap(m_level, m_scale); }

private:
    Sketch m_sketch;
    int m_level;
    MISSION_TYPE m_mission;
    float m_scale = kFirstScale;
    int m_plays = 0;
    /// Of the latest clears.
    float m_seconds = 0;
};

}  // namespace

float TargetClearRate(int level) {
    const Stretch& stretch = level <= kEarly.last ? kEarly : kLate;
    const float progress = static_cast<float>(level - stretch.first) / (stretch.last - stretch.first);
    return std::lerp(stretch.startRate, stretch.endRate, progress) - kWaveDepth * kWave[level % kWave.size()];
}

TableMap Tune(const Sketch& sketch, int level, MISSION_TYPE mission, uint64_t seed) {
    RandomGenerator random(seed);
    std::vector<Search> searches;
    for (const float steepness : kSteepness) {
        searches.emplace_back(Shaded(sketch, steepness, random), level, mission).Climb(kRoughPlays, random);
        if (searches.back().Substance() >= 1) break;
    }
    Search& best = *std::ranges::max_element(searches, {}, &Search::Substance);
    best.Climb(kFinePlays, random);
    return best.Map();
}

}  // namespace Tuner
