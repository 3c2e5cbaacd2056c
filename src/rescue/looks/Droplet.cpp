/*
 * Stretches a drop's picture by its vertical speed, easing towards that shape frame by frame.
 */
#include "rescue/looks/Droplet.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Droplet, m_rigidbody, m_transShape);

namespace {

constexpr Vec3 kFallingScale{0.62f, 1.55f, 1};
// In room units a second.
constexpr float kFallingSpeed = 3;
constexpr float kReshapeRate = 20;

}  // namespace

void Droplet::OnFrame() {
    const float speed = std::abs(m_rigidbody->Velocity().y) / GetNode().WorldScale().y;
    // At speed 1.5 the blend is 0.5, giving a scale of (0.81, 1.275, 1); from 3 upwards the
    // stretch is full.
    const Vec3 shape = Lerp(Vec3(1), kFallingScale, Clamp01(speed / kFallingSpeed));
    // The clamp keeps a frame longer than 0.05 seconds from overshooting.
    m_transShape->SetScale(Lerp(m_transShape->Scale(), shape, Clamp01(kReshapeRate * Time::Delta())));
}
