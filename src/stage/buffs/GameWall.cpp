/*
 * Lights a wall for a tenth of a second when something hits the collider on its node.
 */
#include "stage/buffs/GameWall.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameWall, m_objCollisionEffect);

namespace {

constexpr float kFlashSeconds = 0.1f;

}  // namespace

void GameWall::OnActivate() {
    m_objCollisionEffect->SetActive(false);
    if (Collider* collider = GetNode().Get<Collider>()) Listen(collider->m_eventCollisionEnter, &GameWall::OnCollision);
}

void GameWall::OnDeactivate() {
    // A flash that is cut short never reaches its own last line, so the light is put out here too.
    m_objCollisionEffect->SetActive(false);
}

void GameWall::OnCollision(const Contact&) {
    // A hit during a flash is ignored: it neither restarts nor lengthens it.
    if (!m_coroutineCollisionEffect) m_coroutineCollisionEffect = Start(Flash());
}

Routine GameWall::Flash() {
    m_objCollisionEffect->SetActive(true);
    co_await Seconds(kFlashSeconds);
    m_objCollisionEffect->SetActive(false);
}
