#pragma once

#include <cstdint>

/// A small generator (SplitMix64) that gives the same numbers for the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : m_state(seed) {}

    uint64_t Next();
    /// From 0 up to, not including, 1.
    float Value();
    /// From `min` up to, not including, `limit`; `min` when there is nothing between them.
    int Range(int min, int limit);
    float Range(float min, float max);

private:
    uint64_t m_state;
};

/// The game's random numbers.
namespace Random {

void Seed(uint64_t seed);
float Value();
/// From `min` up to, not including, `limit`.
int Range(int min, int limit);
float Range(float min, float max);

/// For sparks and jitter, so that how the game looks never changes how it plays.
RandomGenerator& Cosmetic();

}  // namespace Random
