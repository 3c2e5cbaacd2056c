#pragma once

#include "engine/scene/Node.h"

/// Placing a node under another, and going between angles (in degrees) and directions.
namespace Util::Transform {

/// Puts `target` under `root`, by default at its origin, unturned and at scale 1.
void SetParent(Node* target, Node* root, bool isWorld = false, Vec3 position = Vec3(0), Vec3 localEulerAngles = Vec3(0),
               Vec3 localScale = Vec3(1));
void SetPosition(Node* target, bool isWorld, Vec3 position);
void SetZeroLocalPosZ(Node* target);

/// The direction from start to end, between -180 and 180.
float GetAngle(float startX, float startY, float endX, float endY);
float GetAngle(Vec2 start, Vec2 end);
float GetAngleFromDirection(Vec2 direction);
/// The unit vector at that angle.
Vec2 GetPosFromAngle(float angle);
float GetRadianFromAngle(float angle);

}  // namespace Util::Transform
