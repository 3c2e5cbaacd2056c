#include "playtest/bot/Aim.h"

#include "playtest/bot/ModelVolley.h"

namespace Aim {

namespace {

constexpr float kFlattestRandomDegrees = 10;
constexpr float kFlattestDegrees = 5;
constexpr int kFanShots = 48;
constexpr int kShortlist = 5;
// About how far the game's physics strays from the model.
constexpr float kStrayDegrees = 0.3f;

// What a board is worth, in hit points of a brick that is in no hurry.
constexpr float kOutcomeWorth = 1e6f;
constexpr float kGroupWorth = 1e5f;
constexpr float kBallWorth = 25;
constexpr float kBrickCost = 4;
constexpr float kUrgency = 40;
// How much more the hit points of a key, a big bomb or the wanted event brick count, and those of the bricks round it.
constexpr float kTargetWeight = 12;
constexpr float kCoverWeight = 4;
// An event brick that must be spared costs this much more with no hit points to spare than with plenty.
constexpr float kSparedWorth = 2000;

struct Shot {
    float degrees;
    float worth;
};

bool IsTarget(const ModelBoard& board, const ModelTile& tile) {
    if (tile.Group()) return tile.Group() == board.WantedGroup();
    return tile.shape == BRICK_SHAPE::bomb || tile.event == BRICK_EVENT_TYPE::key;
}

/// Judges what shots make of one board.
class Judge {
public:
    explicit Judge(const ModelBoard& board) : m_board(board), m_weights(board.Tiles().size(), 1) {
        for (const ModelTile& target : board.Tiles()) {
            if (target.place == ModelTile::Place::OnBoard && IsTarget(board, target)) Favour(target);
        }
    }

    float WorthOfShot(float degrees, RandomGenerator& random) {
        m_trial = m_board;
        m_trial->m_random = RandomGenerator(random.Next());
        ModelVolley::Shoot(*m_trial, degrees);
        m_trial->EndRound();
        return WorthOf(*m_trial);
    }

private:
    void Favour(const ModelTile& target) {
        for (size_t i = 0; i < m_weights.size(); ++i) {
            const ModelTile& tile = m_board.Tiles()[i];
            const float cells = Length(tile.Center() - target.Center()) / ConstData::blockGap;
            m_weights[i] += &tile == &target ? kTargetWeight : kCoverWeight / std::max(cells, 1.f);
        }
    }

    float WorthOf(const ModelBoard& board) const {
        if (board.GetVerdict() == ModelBoard::Verdict::Cleared) return kOutcomeWorth + board.Score();
        float worth = board.GetVerdict() == ModelBoard::Verdict::Lost ? -kOutcomeWorth : 0;
        worth += kGroupWorth * board.GroupsFired() + kBallWorth * board.m_balls;
        for (size_t i = 0; i < m_weights.size(); ++i) {
            if (board.Tiles()[i].IsToBeBroken()) worth -= CostOf(board.Tiles()[i], m_weights[i]);
        }
        return worth;
    }

    float CostOf(const ModelTile& brick, float weight) const {
        if (brick.Group() && !IsTarget(m_board, brick)) return kSparedWorth / std::sqrt(std::max(brick.hp, 1));
        const float rounds = std::max(brick.cell.y, 1);
        const float urgency = brick.sinks ? kUrgency / (rounds * rounds) : 0;
        return (brick.hp + kBrickCost) * (weight + urgency);
    }

    const ModelBoard& m_board;
    /// For each tile. Lasers that a shot makes come after these.
    std::vector<float> m_weights;
    /// Kept for its memory.
    std::optional<ModelBoard> m_trial;
};

float ChooseCarefully(const ModelBoard& board, RandomGenerator& random) {
    constexpr float kGap = (180 - 2 * kFlattestDegrees) / kFanShots;
    Judge judge(board);
    std::vector<Shot> shots;
    for (int i = 0; i < kFanShots; ++i) {
        const float degrees = kFlattestDegrees + (i + random.Value()) * kGap;
        shots.push_back({degrees, judge.WorthOfShot(degrees, random)});
    }

    std::ranges::stable_sort(shots, std::greater(), &Shot::worth);
    shots.resize(kShortlist);
    for (Shot& shot : shots) {
        for (const float stray : {-kStrayDegrees, kStrayDegrees}) {
            shot.worth += judge.WorthOfShot(shot.degrees + stray, random);
        }
    }
    return std::ranges::max(shots, {}, &Shot::worth).degrees;
}

}  // namespace

float Choose(const ModelBoard& board, Skill skill, RandomGenerator& random) {
    if (skill == Skill::Careful) return ChooseCarefully(board, random);
    return random.Range(kFlattestRandomDegrees, 180 - kFlattestRandomDegrees);
}

}  // namespace Aim
