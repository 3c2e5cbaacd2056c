#pragma once

#include <functional>

#include "engine/core/Action.h"
#include "engine/scene/Routine.h"

/// The one loop behind every timed tween and move.
namespace Util::Playback {

inline constexpr int kEndless = -1;

struct Timing {
    float seconds = 0;
    bool isRealTime = false;
    int periods = 1;
    /// Normally the first step is already one frame on, and the end comes one frame after the last step. With this,
    /// the start is shown for a frame and the end comes in the frame of the last step.
    bool holdsStart = false;
};

float FrameTime(bool isRealTime);

/// Calls `step` once a frame with the progress, which passes 1 on the last step of each period; then `finish` and
/// `onComplete`. When `step` or `finish` gives false, its target is gone and the routine ends there.
Routine Play(Timing timing, std::function<bool(float)> step, std::function<bool()> finish, Action onComplete);

/// Plays `write(valueAt(progress))`, and finishes with `write(last)`.
template <class ValueAt, class Value, class Write>
Routine Animate(Timing timing, ValueAt valueAt, Value last, Write write, Action onComplete) {
    const auto step = [valueAt = std::move(valueAt), write](float t) { return write(valueAt(t)); };
    return Play(timing, step, std::bind_front(write, last), std::move(onComplete));
}

/// A `write` that hands its value to a callback, which may be absent.
template <class Value>
auto Report(std::function<void(Value)> onChange) {
    return [onChange = std::move(onChange)](Value value) {
        if (onChange) onChange(value);
        return true;
    };
}

Routine CallThen(Action first, Routine rest);
Routine WaitThen(float seconds, bool isRealTime, Routine rest);

}  // namespace Util::Playback
