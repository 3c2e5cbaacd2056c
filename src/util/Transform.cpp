/*
 * Places nodes and converts between directions and angles in degrees, leaving the trigonometry to
 * the engine's AngleOf and DirectionAt.
 */
#include "util/Transform.h"

namespace Util::Transform {

void SetParent(Node* target, Node* root, bool isWorld, Vec3 position, Vec3 localEulerAngles, Vec3 localScale) {
    // The parent is set first, so that a local position counts relative to `root` and a world
    // position is not disturbed by a later change of parent.
    target->SetParent(root);
    SetPosition(target, isWorld, position);
    target->SetEulerAngles(localEulerAngles);
    target->SetScale(localScale);
}

void SetPosition(Node* target, bool isWorld, Vec3 position) {
    if (isWorld) {
        target->SetWorldPosition(position);
    } else {
        target->SetLocalPosition(position);
    }
}

void SetZeroLocalPosZ(Node* target) {
    target->SetLocalPosition(Vec3(Vec2(target->LocalPosition()), 0));
}

float GetAngle(float startX, float startY, float endX, float endY) {
    // The braces form two Vec2, which selects the overload below.
    return GetAngle({startX, startY}, {endX, endY});
}

float GetAngle(Vec2 start, Vec2 end) {
    return AngleOf(end - start);
}

float GetAngleFromDirection(Vec2 direction) {
    return AngleOf(direction);
}

Vec2 GetPosFromAngle(float angle) {
    return DirectionAt(angle);
}

float GetRadianFromAngle(float angle) {
    return angle * kDegreesToRadians;
}

}  // namespace Util::Transform
