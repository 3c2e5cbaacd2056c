#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "util/Easing.h"

class Image;

/// Routines that take a value from `start` to `end` in `time` seconds: `Start(Util::Tween::TweenScale(…))`.
///
/// The first value is already one frame into the tween; the exact end and `onComplete` come one frame after the last
/// value on the way. Nothing is clamped. A tween that is stopped, or whose target is destroyed, ends without either.
/// A ping-pong goes there and back in `time`, and ends on `start`; a `loopCount` below 1 counts as 1.
namespace Util::Tween {

using OnFloat = std::function<void(float)>;
using OnColor = std::function<void(Color)>;

/// Between local Euler angles.
Routine TweenRotate(Ref<Node> target, Vec3 start, Vec3 end, float time, Easing easing = {}, Action onComplete = {});
Routine TweenScale(Ref<Node> target, Vec3 start, Vec3 end, float time, Easing easing = {}, Action onComplete = {});
Routine TweenScalePingPong(Ref<Node> target, Vec3 start, Vec3 end, float time, bool isLoop = false, Easing easing = {},
                           Action onComplete = {});

/// Linear.
Routine TweenColor(Color start, Color end, float time, OnColor onChange, Action onComplete = {});
Routine TweenColor(Color start, Color end, float time, Easing easing, Action onComplete, OnColor onChange);
Routine TweenColorUIImage(Ref<Image> target, Color start, Color end, float time, Easing easing = {},
                          Action onComplete = {});
Routine TweenColorPingPong(Color start, Color end, float time, bool isLoop, Easing easing, Action onComplete,
                           OnColor onChange);
Routine TweenColorPingPong(Color start, Color end, float time, int loopCount, Easing easing, Action onComplete,
                           OnColor onChange);

/// Linear, in scaled time.
Routine TweenFloat(float start, float end, float time, OnFloat onChange, Action onComplete = {});
/// With a keyframed curve it ends on the curve's value at 1, which need not be `end`.
Routine TweenFloat(float start, float end, float time, bool isUnscaleTime, Easing easing, Action onComplete,
                   OnFloat onChange);
/// Reports `start` at once, and waits before it sets off.
Routine TweenFloat(float start, float end, float time, float startDelay, bool isUnscaleTime, Easing easing,
                   Action onComplete, OnFloat onChange);
Routine TweenFloatPingPong(float start, float end, float time, int loopCount, Easing easing, Action onComplete,
                           OnFloat onChange);
/// Endless.
Routine TweenFloatPingPong(float start, float end, float time, Easing easing, OnFloat onChange);

}  // namespace Util::Tween
