#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "util/Easing.h"

/// Routines that carry a node, or a point reported to a callback, through space: `Start(Util::Move::MoveByTime(…))`.
///
/// They keep the timing of the tweens unless they say otherwise. `isWorld` chooses between the target's world and
/// local position. A move whose target is destroyed ends without `onComplete`, except for MoveByTime.
namespace Util::Move {

using OnPosition = std::function<void(Vec3)>;
using OnDirection = std::function<void(Vec2)>;
/// The control points of a Bezier curve, from its start to its end; at least one.
using Bezier = std::vector<Vec3>;

// ---- Straight. The first three show `from` for a frame, and complete in the frame that they arrive.

Routine MoveBySpeed(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float speed,
                    EASING_TYPE type = EASING_TYPE::linear, Action onComplete = {});
Routine MoveBySpeed(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float delay, float speed,
                    EASING_TYPE type, Action onComplete = {});
Routine MoveBySpeed(Vec3 from, Vec3 to, float speed, OnPosition onChangePosi, Action onComplete = {});
/// Never leaves the line between its ends, whatever the curve does.
Routine MoveBySpeed(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, float speed, const Curve& animationCurve,
                    Action onComplete = {});

/// Completes even when its target is destroyed, so that the caller can finish its bookkeeping.
Routine MoveByTime(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, float time, Easing easing = {},
                   Action onComplete = {}, bool isUnscaledTIme = false);
/// The delay is always in scaled time.
Routine MoveByTime(Ref<Node> target, Vec3 from, Vec3 to, bool isWorld, float delay, float time, Easing easing,
                   Action onComplete = {}, bool isUnscaledTIme = false);

// ---- Along a curve. Each reports its start and its first step in the same frame.

/// Along GetRandomBezierPosSmall.
Routine BezierMoveByTime(Vec3 from, Vec3 to, float moveTime, OnPosition onChangePosi, Action onComplete = {});
Routine BezierMoveByTime(Ref<Node> target, Bezier arrayMove, bool isWorld, float moveTime, Action onComplete = {});
/// Along GetRandomBezierPosMissile.
Routine BezierMoveBySpeed(Vec3 from, Vec3 to, float moveSpeed, OnPosition onChangePosi, Action onComplete = {});
Routine BezierMoveBySpeed(Bezier arrayMove, float moveSpeed, OnPosition onChangePosi, Action onComplete = {});
Routine BezierMoveBySpeed(Ref<Node> target, Bezier arrayMove, bool isUnscaledTime, bool isWorld, float moveSpeed,
                          Action onComplete = {});
Routine BezierMoveBySpeed(Ref<Node> target, Bezier arrayMove, bool isWorld, float moveSpeed, EASING_TYPE easingType,
                          Action onComplete = {});
Routine BezierMoveBySpeed(Ref<Node> moveTarget, Bezier arrayMove, bool isWorld, float moveSpeed,
                          std::function<void(float)> onUpdate, Action onComplete);

/// An arc that leaves either sideways or up or down.
Bezier GetRandomBezierPosSmall(Vec3 from, Vec3 to);
/// An arc that swings out backwards and to one side before it turns in.
Bezier GetRandomBezierPosMissile(Vec3 from, Vec3 to);
/// An arc that bulges to one side.
Bezier GetRandomBezierPos(Vec3 from, Vec3 to);
/// The curve's length, as a sum of chords.
float GetBezierDistance(const Bezier& arrayMove);

// ---- Without a duration

/// Throws the target so that it peaks `moveDelta` away after `arriveTime`, and completes once it is off the screen.
Routine MoveParabolaTopPoint(Ref<Node> target, Vec3 moveDelta, float arriveTime, bool isUnscaleTime = false,
                             Action onComplete = {});
/// Sets off along `startDirection`, and turns towards the world point `to` within 1 / `directChangeSpeed` seconds.
Routine MoveCurveToMovingTarget(Ref<Node> target, Vec3 to, Vec2 startDirection, float directChangeSpeed,
                                float moveSpeed, OnDirection onChangeDirection = {}, Action onComplete = {});
/// The same towards a node, or to where it was last seen.
Routine MoveCurveToMovingTarget(Ref<Node> target, Ref<Node> to, Vec2 startDirection, float directChangeSpeed,
                                float moveSpeed, OnDirection onChangeDirection = {}, Action onComplete = {});

}  // namespace Util::Move
