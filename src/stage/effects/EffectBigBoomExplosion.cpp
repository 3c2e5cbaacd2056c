/*
 * Rattles the bomb for 0.3 seconds, then leaves its blast behind on the parent node and calls
 * back.
 */
#include "stage/effects/EffectBigBoomExplosion.h"

#include "engine/scene/Fields.h"
#include "stage/effects/EffectShake.h"

namespace {

constexpr float kRattlePower = 0.4f;
constexpr float kRattleSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(EffectBigBoomExplosion, m_effectShake, m_objBlast);

void EffectBigBoomExplosion::ShowEffect(Action onComplete,
                                        std::function<void(EffectBigBoomExplosion&)> callBackRemove) {
    m_onComplete = std::move(onComplete);
    m_callBackRemove = std::move(callBackRemove);
    m_effectShake->PlayShakeLocalPosi(kRattlePower, kRattleSeconds, [this] { Close(); });
}

void EffectBigBoomExplosion::Close() {
    // The world position is read before the change of parent and written back after it, so the
    // blast goes off where the bomb stood.
    const Vec3 centre = m_objBlast->WorldPosition();
    m_objBlast->SetParent(GetNode().Parent());
    m_objBlast->SetWorldPosition(centre);
    m_objBlast->SetActive(true);

    Call(m_onComplete);
    // The blast must have left this node by now, or removing the node would take it along.
    Call(m_callBackRemove, *this);
}
