#pragma once

#include <ctime>

#include "engine/core/Math.h"

class Node;

/// A run is cut off after 20 seconds, by when a player would have recalled the balls.
inline constexpr int kMostSteps = 2400;

/// The volley that is measured, in the game and on bare Box2D.
struct Volley {
    /// The game scene, whose walls and bricks the balls meet.
    const Node& scene;
    Vec2 launcher;
    Vec2 direction;
    float radius;
    float speed;
    int balls;
};

/// What a run of it took. The times are seconds of this thread's CPU time, summed over the run.
struct VolleyCost {
    double StepSeconds() const { return stepTime / steps; }
    double FrameSeconds() const { return frameTime / frames; }
    double MeanFlying() const { return static_cast<double>(ballSteps) / steps; }

    double stepTime = 0;
    int steps = 0;
    long ballSteps = 0;
    int mostFlying = 0;
    int brickHits = 0;

    // Only the game has frames.
    double frameTime = 0;
    int frames = 0;
    int mostDrawCalls = 0;
    int newTextures = 0;
};

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
