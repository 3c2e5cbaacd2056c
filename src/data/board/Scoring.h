#pragma once

/// The k-th brick of a volley scores k times this.
inline constexpr int kScorePerCombo = 10;
