/*
 * Runs two separate generators, one for play and one for looks, so that drawing a cosmetic number
 * never shifts the game's sequence. Seed restarts both; until then each starts from state 1.
 */
#include "engine/core/Random.h"

namespace {
RandomGenerator g_game;
RandomGenerator g_cosmetic;
}  // namespace

uint64_t RandomGenerator::Next() {
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 significant bits, so the top 24 convert exactly and the largest result,
    // (2^24 - 1) / 2^24, stays below 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomGenerator::Range(int min, int limit) {
    if (limit <= min) return min;
    // Widened to 64 bits because the span of two ints can overflow an int. Range(3, 7) has a span
    // of 4 and gives 3 to 6.
    const auto span = static_cast<uint64_t>(int64_t{limit} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

void Random::Seed(uint64_t seed) {
    g_game = RandomGenerator(seed);
    g_cosmetic = RandomGenerator(~seed);
}

float Random::Value() {
    return g_game.Value();
}

int Random::Range(int min, int limit) {
    return g_game.Range(min, limit);
}

float Random::Range(float min, float max) {
    return g_game.Range(min, max);
}

RandomGenerator& Random::Cosmetic() {
    return g_cosmetic;
}
