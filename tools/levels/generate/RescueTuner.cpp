#include "levels/generate/RescueTuner.h"

#include <stdexcept>

#include "data/board/BallStock.h"
#include "data/board/Board.h"
#include "levels/Campaign.h"
#include "playtest/bot/ModelPlay.h"

namespace RescueTuner {

namespace {

/// Hit points for each of the player's balls, at the start of the campaign and at its end.
struct Load {
    float first;
    float last;
};
constexpr Load kEventBrick{3.f, 4.5f};
constexpr Load kRowOfTowers{0.45f, 0.9f};
constexpr Load kHeaviestBrick{0.2f, 0.35f};

// A tower's lowest row is this tough against those at the top of the board, since it is the first to come down.
constexpr float kFootToughness = 0.5f;
constexpr int kPlaysEachWay = 3;
constexpr float kSoftening = 0.85f;
constexpr int kMostSoftenings = 10;

float HitPointsOf(Load load, int level) {
    const int balls = BallStock::kSpecialMissionBalls + BallStock::EarnedBefore(level);
    return balls * std::lerp(load.first, load.last, static_cast<float>(level) / ConstData::levelCount);
}

/// `ease` tells less on the event bricks, which have to stand the stray balls.
TableMap MapOf(const RescueDesign& design, int level, float ease) {
    Sketch sketch = design.sketch;
    const int rows = Board::RowsFor(sketch.Width());
    const auto isQueued = [&](IVec2 cell) { return cell.y >= rows && sketch.At(cell).isBrick; };
    const float bricksInARow = std::ranges::count_if(sketch.Cells(), isQueued) / float(sketch.Height() - rows);
    const float plain = std::min(HitPointsOf(kRowOfTowers, level) / bricksInARow, HitPointsOf(kHeaviestBrick, level));
    const float event = HitPointsOf(kEventBrick, level) * std::sqrt(ease);

    for (const IVec2 cell : sketch.Cells()) {
        Tile tile = sketch.At(cell);
        const float height = std::clamp(static_cast<float>(cell.y - design.room.y) / (rows - design.room.y), 0.f, 1.f);
        const float rise = tile.isBig || tile.IsAnchored() ? 1 : std::lerp(kFootToughness, 1.f, height);
        tile.toughness *= tile.IsEventBrick() ? event : plain * rise * ease;
        sketch.Set(cell, tile);
    }
    TableMap map = sketch.ToMap(level, 1);
    map.em = design.room;
    return map;
}

/// Whether a careful player, in the model, reliably breaks the event bricks in the winning order, and could as well
/// have broken them in the opposite one.
bool LeavesTheChoice(const TableMap& map, const std::vector<int>& wins, uint64_t seed) {
    RandomGenerator seeds(seed);
    for (const std::vector<int>& order : {wins, std::vector(wins.rbegin(), wins.rend())}) {
        const ModelBoard board(map, Campaign::MissionOf(map.l), order);
        for (int play = 0; play < kPlaysEachWay; ++play) {
            if (!ModelPlay::Play(board, Aim::Skill::Careful, seeds.Next()).isCleared) return false;
        }
    }
    return true;
}

}  // namespace

TableMap Tune(const RescueDesign& design, int level, uint64_t seed) {
    float ease = 1;
    for (int softenings = 0; softenings <= kMostSoftenings; ++softenings, ease *= kSoftening) {
        const TableMap map = MapOf(design, level, ease);
        if (LeavesTheChoice(map, design.wins, seed)) return map;
    }
    throw std::runtime_error("the board of level " + std::to_string(level) + " does not leave the order to the player");
}

}  // namespace RescueTuner
