#include "engine/core/Time.h"

#include <algorithm>

namespace {

constexpr double kStep = 1.0 / 120;
// Keeps rounding from giving one frame a step too few and the next a step too many.
constexpr double kStepTolerance = 1e-7;

struct {
    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    uint64_t frameCount = 0;
    bool isInFixedStep = false;
} g_clock;

}  // namespace

float Time::Delta() {
    return g_clock.isInFixedStep ? kFixedStep : g_clock.delta;
}

float Time::RealDelta() {
    return g_clock.realDelta;
}

double Time::Now() {
    return g_clock.now;
}

double Time::RealNow() {
    return g_clock.realNow;
}

uint64_t Time::FrameCount() {
    return g_clock.frameCount;
}

float Time::Scale() {
    return g_clock.scale;
}

void Time::SetScale(float scale) {
    g_clock.scale = std::max(scale, 0.f);
}

void Time::Loop::Reset() {
    g_clock = {};
}

void Time::Loop::BeginFrame(double realSeconds, bool isGameHalted) {
    // After a long frame the game falls behind the wall clock rather than race to catch up.
    const double scaled = isGameHalted ? 0 : std::min(realSeconds * g_clock.scale, kMaxStepsPerFrame * kStep);
    ++g_clock.frameCount;
    g_clock.realDelta = static_cast<float>(realSeconds);
    g_clock.realNow += realSeconds;
    g_clock.delta = static_cast<float>(scaled);
    g_clock.now += scaled;
    g_clock.unstepped += scaled;
}

bool Time::Loop::NextFixedStep() {
    g_clock.isInFixedStep = g_clock.unstepped >= kStep - kStepTolerance;
    if (g_clock.isInFixedStep) g_clock.unstepped -= kStep;
    return g_clock.isInFixedStep;
}

float Time::Loop::StepFraction() {
    return static_cast<float>(std::clamp(g_clock.unstepped / kStep, 0.0, 1.0));
}
