#pragma once

#include <vector>

#include "engine/core/Random.h"

/// A roll from 0 to 99 among rows that each hold a `probability` in percent.
template <class Row>
struct PercentRoll {
    explicit PercentRoll(const std::vector<Row>& rows) : rest(Random::Range(0, 100)) {
        for (const Row& row : rows) {
            if (rest < row.probability) {
                hit = &row;
                return;
            }
            rest -= row.probability;
        }
    }

    /// Nothing when the roll fell past the last row.
    const Row* hit = nullptr;
    /// What was left of the roll.
    int rest;
};
