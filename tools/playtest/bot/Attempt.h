#pragma once

/// How one try at a level went.
struct Attempt {
    /// A level in which no brick has lost a hit point for this many rounds is given up.
    static constexpr int kIdleRounds = 20;

    bool isCleared = false;
    int rounds = 0;
    /// From the first shot to the outcome, with the time that a person takes to aim.
    float seconds = 0;
    int score = 0;

    /// Adds a round whose volley and descent took that long.
    void AddRound(float playSeconds) {
        constexpr float kAimingSeconds = 2;
        ++rounds;
        seconds += kAimingSeconds + playSeconds;
    }
};
