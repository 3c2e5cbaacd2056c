/*
 * Builds routines that change a rotation, scale, colour or number over time, by handing a value
 * function and a `write` to Playback's Animate. The `write` is a Setter on a node or image, or a
 * Report to a callback; a Setter whose target is gone gives false, which ends the tween without
 * `onComplete`. Ping-pong tweens fold the progress, so that one period goes out and back. Only the
 * two longer TweenFloat overloads can run in unscaled time.
 */
#include "util/Tween.h"

#include "engine/ui/Image.h"
#include "util/Playback.h"

namespace Util::Tween {

using namespace Playback;

namespace {

// `Owner` is deduced apart from `Target`, so a setter inherited from a base class also fits.
template <class Value, class Target, class Owner>
auto Setter(Ref<Target> target, void (Owner::*set)(Value)) {
    return [target, set](Value value) {
        if (target) (*target.*set)(value);
        return target != nullptr;
    };
}

Routine TweenVector(auto write, Vec3 start, Vec3 end, float time, const Easing& easing, Action onComplete) {
    const auto valueAt = [=](float t) { return easing.Between(start, end, t); };
    return Animate({time}, valueAt, end, write, std::move(onComplete));
}

template <class Value>
auto Eased(Value start, Value end, const Easing& easing) {
    return [=](float t) { return Lerp(start, end, easing.At(t)); };
}

template <class Value>
Routine PingPong(auto write, Value start, Value end, float time, int periods, const Easing& easing, Action onComplete) {
    // The fold maps progress 0.25, 0.5 and 0.75 to 0.5, 1 and 0.5, so `time` covers the whole
    // round trip and the value ends on `start`.
    const auto valueAt = [eased = Eased(start, end, easing)](float t) { return eased(2 * std::min(t, 1 - t)); };
    return Animate({.seconds = time, .periods = periods}, valueAt, start, write, std::move(onComplete));
}

// An endless tween does not reach its finish, so its `onComplete` is not called.
int Periods(bool isLoop) {
    return isLoop ? kEndless : 1;
}

// Zero and negative counts play once, and so does -1: a count cannot ask for an endless tween.
int Periods(int loopCount) {
    return std::max(loopCount, 1);
}

}  // namespace

Routine TweenRotate(Ref<Node> target, Vec3 start, Vec3 end, float time, Easing easing, Action onComplete) {
    return TweenVector(Setter(target, &Node::SetEulerAngles), start, end, time, easing, onComplete);
}

Routine TweenScale(Ref<Node> target, Vec3 start, Vec3 end, float time, Easing easing, Action onComplete) {
    // Naming Vec3 pins Setter to the SetScale that takes a Vec3.
    return TweenVector(Setter<Vec3>(target, &Node::SetScale), start, end, time, easing, onComplete);
}

Routine TweenScalePingPong(Ref<Node> target, Vec3 start, Vec3 end, float time, bool isLoop, Easing easing,
                           Action onComplete) {
    return PingPong(Setter<Vec3>(target, &Node::SetScale), start, end, time, Periods(isLoop), easing, onComplete);
}

Routine TweenColor(Color start, Color end, float time, OnColor onChange, Action onComplete) {
    // The two callbacks trade places between these overloads.
    return TweenColor(start, end, time, EASING_TYPE::linear, onComplete, onChange);
}

Routine TweenColor(Color start, Color end, float time, Easing easing, Action onComplete, OnColor onChange) {
    return Animate({time}, Eased(start, end, easing), end, Report(onChange), onComplete);
}

Routine TweenColorUIImage(Ref<Image> target, Color start, Color end, float time, Easing easing, Action onComplete) {
    return Animate({time}, Eased(start, end, easing), end, Setter(target, &Image::SetColor), onComplete);
}

Routine TweenColorPingPong(Color start, Color end, float time, bool isLoop, Easing easing, Action onComplete,
                           OnColor onChange) {
    return PingPong(Report(onChange), start, end, time, Periods(isLoop), easing, onComplete);
}

Routine TweenColorPingPong(Color start, Color end, float time, int loopCount, Easing easing, Action onComplete,
                           OnColor onChange) {
    return PingPong(Report(onChange), start, end, time, Periods(loopCount), easing, onComplete);
}

Routine TweenFloat(float start, float end, float time, OnFloat onChange, Action onComplete) {
    return TweenFloat(start, end, time, false, EASING_TYPE::linear, onComplete, onChange);
}

Routine TweenFloat(float start, float end, float time, bool isUnscaleTime, Easing easing, Action onComplete,
                   OnFloat onChange) {
    const auto valueAt = Eased(start, end, easing);
    // A keyframed easing may end short of `end`: going from 0 to 10 with a last key of 0.5,
    // finishing on 10 would jump there from 5.
    const float last = easing.IsKeyframed() ? valueAt(1) : end;
    return Animate({time, isUnscaleTime}, valueAt, last, Report(onChange), onComplete);
}

Routine TweenFloat(float start, float end, float time, float startDelay, bool isUnscaleTime, Easing easing,
                   Action onComplete, OnFloat onChange) {
    Routine tween = TweenFloat(start, end, time, isUnscaleTime, easing, onComplete, onChange);
    // `start` is reported before the delay, so the listener already has it while waiting. The
    // delay runs on the same clock as the tween.
    return CallThen([=] { Call(onChange, start); }, WaitThen(startDelay, isUnscaleTime, std::move(tween)));
}

Routine TweenFloatPingPong(float start, float end, float time, int loopCount, Easing easing, Action onComplete,
                           OnFloat onChange) {
    return PingPong(Report(onChange), start, end, time, Periods(loopCount), easing, onComplete);
}

Routine TweenFloatPingPong(float start, float end, float time, Easing easing, OnFloat onChange) {
    return PingPong(Report(onChange), start, end, time, kEndless, easing, nullptr);
}

}  // namespace Util::Tween
