#pragma once

#include <cstdint>

/// The frame clock. Scaled time follows the time scale and stands still in the background; real time does neither.
namespace Time {

inline constexpr float kFixedStep = 1.f / 120;
inline constexpr int kMaxStepsPerFrame = 8;

/// Scaled seconds that this frame covers; during a fixed step, the step's length.
float Delta();
float RealDelta();
/// Scaled seconds since the start.
double Now();
double RealNow();
uint64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The frame loop's side of the clock.
namespace Loop {
void Reset();
void BeginFrame(double realSeconds, bool isGameHalted);
/// Enters the next fixed step that is due this frame, or leaves the last one and gives false.
bool NextFixedStep();
/// How far the frame is past its last fixed step, from 0 to 1.
float StepFraction();
}  // namespace Loop

}  // namespace Time
