/*
 * Builds routines that move a node, or a reported point, along straight lines, Bezier curves,
 * throws and homing flights. The timed moves take or derive a duration, choose a `write` (Placer
 * for a node, Report for a callback) and hand both to Playback's loop. A `write` that gives false
 * ends the move, which is how a destroyed target stops it. The throw and the homing flight have no
 * set duration, so they run their own frame loops and test the target themselves.
 */
#include "util/Move.h"

#include <span>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "util/Playback.h"
#include "util/Transform.h"

namespace Util::Move {

using namespace Playback;

namespace {

constexpr int kChordCount = 20;
constexpr float kBelowTheScreen = -10;

auto Placer(Ref<Node> target, bool isWorld) {
    return [target, isWorld](Vec3 position) {
        if (target) Transform::SetPosition(target, isWorld, position);
        return target != nullptr;
    };
}

// The test for zero distance keeps 0 / 0 out when the speed is zero too. A duration of 0 makes
// Play finish in one step; 10 units at speed 4 take 2.5 seconds.
float TravelTime(float distance, float speed) {
    return distance == 0 ? 0 : distance / speed;
}

float RandomSide() {
    return Random::Range(0, 2) == 0 ? 1.f : -1.f;
}

Routine Straight(auto write, Vec3 from, Vec3 to, Timing timing, const Easing& easing, Action onComplete) {
    const auto pointAt = [=](float t) { return easing.Between(from, to, t); };
    return Animate(timing, pointAt, to, write, std::move(onComplete));
}

Timing AtSpeed(Vec3 from, Vec3 to, float speed, bool isRealTime) {
    return {.seconds = TravelTime(Length(to - from), speed), .isRealTime = isRealTime, .holdsStart = true};
}

// Calls `onComplete` however `move` ended, so `move` must be built without it, or it could be
// called twice.
Routine ThenAlways(Routine move, Action onComplete) {
    co_await move;
    Call(std::move(onComplete));
}

// Blends the curve through all points but the last with the curve through all but the first, down
// to single points. Heights 0, 4, 4 at u = 0.5 give 2 and 4, then 3. The span must not be empty,
// and each further point doubles the work.
Vec3 PointOn(std::span<const Vec3> points, float u) {
    const size_t fewer = points.size() - 1;
    return fewer == 0 ? points[0] : Lerp(PointOn(points.first(fewer), u), PointOn(points.last(fewer), u), u);
}

Routine Along(auto write, const Bezier& curve, Timing timing, Action onComplete, EASING_TYPE type = EASING_TYPE::linear,
              std::function<void(float)> onUpdate = {}) {
    // Clamping keeps an easing that overshoots from running past the curve's ends. The curve is
    // captured by copy, since the routine outlives the reference.
    const auto show = [=](float t) { return write(PointOn(curve, Clamp01(EasingCurve::GetValue(0, 1, t, type)))); };
    const auto step = [show, report = Report(onUpdate)](float t) { return show(t) && report(std::min(t, 1.f)); };
    // The result of the first write is ignored: if the target is gone, Play's first step notices
    // and stops.
    return CallThen(std::bind_front(write, curve.front()), Play(timing, step, std::bind_front(show, 1.f), onComplete));
}

// The speed is an average, as equal steps in progress need not cover equal lengths of a bent
// curve.
Timing AtSpeed(const Bezier& curve, float speed, bool isRealTime = false) {
    return {TravelTime(GetBezierDistance(curve), speed), isRealTime};
}

// Flies to `goal`, which follows `quarry` for as long as there is one.
Routine Home(Ref<Node> target, Vec2 goal, Ref<Node> quarry, Vec2 startDirection, float directChangeSpeed,
             float moveSpeed, OnDirection onChangeDirection, Action onComplete) {
    for (float directTime = 0; target;) {
        if (quarry) goal = quarry->WorldPosition();
        const Vec2 position = target->WorldPosition();
        const float stride = Time::Delta() * moveSpeed;
        // A goal within this frame's reach is taken exactly, since a full stride could overshoot
        // it.
        if (Length(goal - position) <= stride) {
            target->SetWorldPosition(goal);
            Call(std::move(onComplete));
            co_return;
        }
        directTime = std::min(directTime + Time::Delta() * directChangeSpeed, 1.f);
        // The start direction is blended with the whole offset, not its unit vector, so a distant
        // goal wins early: (0, 1) and (10, 0) at weight 0.25 give (2.5, 0.75) before normalizing.
        const Vec2 direction = Normalized(Lerp(startDirection, goal - position, directTime));
        target->SetWorldPosition(position + direction * stride);
        if (onChangeDirection) onChangeDirection(direction);
        co_await NextFrame();
    }
}

}  // namespace

Routine MoveBySpeed(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float speed,
                    EASING_TYPE type, Action onComplete) {
    return Straight(Placer(target, isWorld), from, to, AtSpeed(from, to, speed, isUnscaleTime), type, onComplete);
}

Routine MoveBySpeed(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float delay, float speed,
                    EASING_TYPE type, Action onComplete) {
    Routine move = MoveBySpeed(target, from, to, isWorld, isUnscaleTime, speed, type, onComplete);
    return WaitThen(delay, isUnscaleTime, std::move(move));
}

Routine MoveBySpeed(Vec3 from, Vec3 to, float speed, OnPosition onChangePosi, Action onComplete) {
    return Straight(Report(onChangePosi), from, to, AtSpeed(from, to, speed, false), EASING_TYPE::linear, onComplete);
}

Routine MoveBySpeed(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, float speed, const Curve& animationCurve,
                    Action onComplete) {
    // Clamping brings a curve value such as 1.2 back to 1. Whatever the curve ends on, the last
    // write is `to`.
    const auto pointAt = [=](float t) { return Lerp(from, to, Clamp01(animationCurve.Evaluate(t))); };
    return Animate({TravelTime(Length(to - from), speed)}, pointAt, to, Placer(target, isWorld), onComplete);
}

Routine MoveByTime(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, float time, Easing easing, Action onComplete,
                   bool isUnscaledTIme) {
    return ThenAlways(Straight(Placer(target, isWorld), from, to, {time, isUnscaledTIme}, easing, nullptr), onComplete);
}

Routine MoveByTime(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, float delay, float time, Easing easing,
                   Action onComplete, bool isUnscaledTIme) {
    return WaitThen(delay, false, MoveByTime(target, from, to, isWorld, time, easing, onComplete, isUnscaledTIme));
}

Routine BezierMoveByTime(Vec3 from, Vec3 to, float moveTime, OnPosition onChangePosi, Action onComplete) {
    return Along(Report(onChangePosi), GetRandomBezierPosSmall(from, to), {moveTime}, onComplete);
}

Routine BezierMoveByTime(Ref<Node> target, Bezier arrayMove, bool isWorld, float moveTime, Action onComplete) {
    return Along(Placer(target, isWorld), arrayMove, {moveTime}, onComplete);
}

Routine BezierMoveBySpeed(Vec3 from, Vec3 to, float moveSpeed, OnPosition onChangePosi, Action onComplete) {
    return BezierMoveBySpeed(GetRandomBezierPosMissile(from, to), moveSpeed, onChangePosi, onComplete);
}

Routine BezierMoveBySpeed(Bezier arrayMove, float moveSpeed, OnPosition onChangePosi, Action onComplete) {
    return Along(Report(onChangePosi), arrayMove, AtSpeed(arrayMove, moveSpeed), onComplete);
}

Routine BezierMoveBySpeed(Ref<Node> target, Bezier arrayMove, bool isUnscaledTime, bool isWorld, float moveSpeed,
                          Action onComplete) {
    return Along(Placer(target, isWorld), arrayMove, AtSpeed(arrayMove, moveSpeed, isUnscaledTime), onComplete);
}

Routine BezierMoveBySpeed(Ref<Node> target, Bezier arrayMove, bool isWorld, float moveSpeed, EASING_TYPE easingType,
                          Action onComplete) {
    return Along(Placer(target, isWorld), arrayMove, AtSpeed(arrayMove, moveSpeed), onComplete, easingType);
}

Routine BezierMoveBySpeed(Ref<Node> moveTarget, Bezier arrayMove, bool isWorld, float moveSpeed,
                          std::function<void(float)> onUpdate, Action onComplete) {
    const Timing timing = AtSpeed(arrayMove, moveSpeed);
    return Along(Placer(moveTarget, isWorld), arrayMove, timing, onComplete, EASING_TYPE::linear, onUpdate);
}

// The middle point shares its x with one end and lies about a third to two thirds of the way in y:
// from (0, 0) to (4, 6) it has x 0 or 4 and y between 1.98 and 3.96.
Bezier GetRandomBezierPosSmall(Vec3 from, Vec3 to) {
    const float x = RandomSide() > 0 ? to.x : from.x;
    return {from, {x, Lerp(from.y, to.y, Random::Range(0.33f, 0.66f)), from.z}, to};
}

// The middle point lies one unit behind the start and two to a side, however far the goal is. From
// (0, 0) towards (10, 0) that is (-1, 2) or (-1, -2).
Bezier GetRandomBezierPosMissile(Vec3 from, Vec3 to) {
    constexpr float kSwing = 2;
    const Vec2 back = Normalized(from - to);
    return {from, from + Vec3(back + Vec2(back.y, -back.x) * kSwing * RandomSide(), 0), to};
}

// With ends 6 apart in the plane, the middle point lies 2 to 4 ahead and 3 aside, so the bulge
// scales with the distance.
Bezier GetRandomBezierPos(Vec3 from, Vec3 to) {
    const float angle = Transform::GetAngle(from, to);
    const float length = Length(to - from);
    const Vec2 ahead = DirectionAt(angle) * Random::Range(length / 3, 2 * length / 3);
    const Vec2 aside = DirectionAt(angle + 90 * RandomSide()) * (length / 2);
    return {from, from + Vec3(ahead + aside, 0), to};
}

// Chords cut corners, so the sum is at most the true length. A single control point gives 0.
float GetBezierDistance(const Bezier& arrayMove) {
    float distance = 0;
    Vec3 previous = arrayMove.front();
    for (int chord = 1; chord <= kChordCount; ++chord) {
        const Vec3 point = PointOn(arrayMove, static_cast<float>(chord) / kChordCount);
        distance += Length(point - std::exchange(previous, point));
    }
    return distance;
}

Routine MoveParabolaTopPoint(Ref<Node> target, Vec3 moveDelta, float arriveTime, bool isUnscaleTime,
                             Action onComplete) {
    if (!target) co_return;
    const Vec2 from = target->LocalPosition();
    for (float passTime = 0; target->WorldPosition().y > kBelowTheScreen;) {
        passTime += FrameTime(isUnscaleTime) / arriveTime;
        // `passTime` counts in units of `arriveTime` and is not capped. For a rise of 3 the height
        // is 2.25 at 0.5, peaks at 3 at 1, and is back to 0 at 2.
        const float height = 2 * std::abs(moveDelta.y) * passTime - moveDelta.y * passTime * passTime;
        target->SetLocalPosition(Vec3(from.x + passTime * moveDelta.x, from.y + height, 0));
        co_await NextFrame();
        // The target may be destroyed during the wait, and the loop condition reads it next.
        if (!target) co_return;
    }
    Call(std::move(onComplete));
}

Routine MoveCurveToMovingTarget(Ref<Node> target, Vec3 to, Vec2 startDirection, float directChangeSpeed,
                                float moveSpeed, OnDirection onChangeDirection, Action onComplete) {
    return Home(target, to, nullptr, startDirection, directChangeSpeed, moveSpeed, onChangeDirection, onComplete);
}

Routine MoveCurveToMovingTarget(Ref<Node> target, Ref<Node> to, Vec2 startDirection, float directChangeSpeed,
                                float moveSpeed, OnDirection onChangeDirection, Action onComplete) {
    // A missing node yields an empty routine, so `onComplete` is not called.
    if (!to) return {};
    // Read now, so that Home has a goal even if `to` is destroyed before its first step.
    const Vec2 goal = to->WorldPosition();
    return Home(target, goal, to, startDirection, directChangeSpeed, moveSpeed, onChangeDirection, onComplete);
}

}  // namespace Util::Move
