/*
 * Plays a level to its end in rounds of aiming, shooting and sinking, and repeats that to estimate
 * how often it is cleared. An attempt also ends after too many rounds in a row that leave the hit
 * points unchanged.
 */
#include "playtest/bot/ModelPlay.h"

#include <utility>

#include "playtest/bot/ModelVolley.h"

namespace {

// The last ball's slide, and one step of the board.
constexpr float kGatherSeconds = 0.4f;
constexpr float kStepSeconds = 0.3f;

}  // namespace

Attempt ModelPlay::Play(ModelBoard board, Aim::Skill skill, uint64_t seed) {
    RandomGenerator random(seed);
    // The board gets a stream of its own, so its draws do not shift those of the aim.
    board.m_random = RandomGenerator(random.Next());
    Attempt attempt;
    for (int idleRounds = 0; board.GetVerdict() == ModelBoard::Verdict::Open && idleRounds < Attempt::kIdleRounds;) {
        const int hitPoints = board.HitPointsLeft();
        const float volleySeconds = ModelVolley::Shoot(board, Aim::Choose(board, skill, random));
        attempt.AddRound(volleySeconds + kGatherSeconds + kStepSeconds * board.EndRound());
        idleRounds = board.HitPointsLeft() == hitPoints ? idleRounds + 1 : 0;
    }
    attempt.isCleared = board.GetVerdict() == ModelBoard::Verdict::Cleared;
    attempt.score = board.Score();
    return attempt;
}

float ModelPlay::ClearRate(const ModelBoard& board, Aim::Skill skill, int attempts, uint64_t seed) {
    RandomGenerator seeds(seed);
    int clears = 0;
    // The board is passed by value, so each attempt starts from the same state.
    for (int i = 0; i < attempts; ++i) clears += Play(board, skill, seeds.Next()).isCleared;
    return static_cast<float>(clears) / attempts;
}
