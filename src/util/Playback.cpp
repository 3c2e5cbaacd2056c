/*
 * Runs timed steps frame by frame. Play drives the progress through each period, and the small
 * wrappers put a callback or a wait before another routine.
 */
#include "util/Playback.h"

#include "engine/core/Time.h"

namespace Util::Playback {

float FrameTime(bool isRealTime) {
    return isRealTime ? Time::RealDelta() : Time::Delta();
}

Routine Play(Timing timing, std::function<bool(float)> step, std::function<bool()> finish, Action onComplete) {
    if (timing.holdsStart) {
        if (!step(0)) co_return;
        co_await NextFrame();
    }
    // The endless test comes first, so that -1 is not counted down.
    while (timing.periods == kEndless || timing.periods-- > 0) {
        // Progress restarts at 0 each period, dropping any overshoot. Zero seconds takes one step.
        for (float progress = 0; progress < 1;) {
            progress += timing.seconds == 0 ? 1 : FrameTime(timing.isRealTime) / timing.seconds;
            if (!step(progress)) co_return;
            if (progress < 1 || !timing.holdsStart) co_await NextFrame();
        }
    }
    if (finish()) Call(std::move(onComplete));
}

Routine CallThen(Action first, Routine rest) {
    first();
    co_await rest;
}

Routine WaitThen(float seconds, bool isRealTime, Routine rest) {
    Wait delay = isRealTime ? RealSeconds(seconds) : Seconds(seconds);
    co_await delay;
    co_await rest;
}

}  // namespace Util::Playback
