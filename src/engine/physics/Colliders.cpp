/*
 * Registers the collider types with their stored fields, and has each concrete one trace its form
 * into an Outline, which makes Box2D shapes of it.
 */
#include "engine/physics/Colliders.h"

#include "engine/core/Log.h"
#include "engine/physics/Outline.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CircleCollider, m_radius);
REGISTER_COMPONENT(SizedCollider, m_size);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(PolygonCollider, m_points);

void CircleCollider::Trace(Outline& outline) const {
    outline.AddCircle(Offset(), m_radius);
}

void BoxCollider::Trace(Outline& outline) const {
    outline.AddBox(Offset(), Size());
}

void CapsuleCollider::Trace(Outline& outline) const {
    outline.AddCapsule(Offset(), Size());
}

void PolygonCollider::Trace(Outline& outline) const {
    // A polygon too small to matter also gives true: it adds no shape and logs nothing.
    if (outline.AddPolygon(Offset(), m_points)) return;
    Log::Error("{}: a polygon collider is convex and has at most {} points", GetNode().Path(), b2_maxPolygonVertices);
}
