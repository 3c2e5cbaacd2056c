/*
 * Takes a barrier away when its group fires, either at once with splinters or after a slide, and
 * in both cases ends in the remove action.
 */
#include "rescue/objects/ActionObject.h"

#include "engine/scene/Fields.h"
#include "rescue/looks/Puff.h"
#include "shell/sound/SoundManager.h"
#include "util/Move.h"

REGISTER_COMPONENT(ActionObject, m_transRoot);

namespace {

constexpr Vec3 kPulledOut{-3, 0, 0};
constexpr float kPullSeconds = 0.5f;

}  // namespace

void ActionObject::SetData(const TableEventMapObject& objectData, RemoveAction actionRemove) {
    m_actionRemove = std::move(actionRemove);
    m_isExplosion = objectData.t == OBJECT_TYPE::WallWoodLong;
    // A finished slide leaves the root at kPulledOut, so it is put back here.
    m_transRoot->SetLocalPosition(Vec3(0));
    GetNode().SetAngle(objectData.a);
}

void ActionObject::ActivateObject() {
    PlayEffectSound(SOUND_EFFECT_TYPE::pull_pinWood);
    if (m_isExplosion) {
        Puff::ShowAt("PuffSplinters", GetNode());
        return Remove();
    }
    // The slide is in local space, so its direction follows the angle that SetData gave.
    Start(Util::Move::MoveByTime(m_transRoot, Vec3(0), kPulledOut, /*isWorld=*/false, kPullSeconds, EASING_TYPE::linear,
                                 Callback(&ActionObject::Remove)));
}
