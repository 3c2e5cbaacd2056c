#pragma once

#include "stage/effects/TravellingEffect.h"

struct BaseBrickData;

/// The sights on the brick that a missile is after.
class EffectTarget : public Component {
    COMPONENT(EffectTarget, Component)
};

/// A missile that swings out and curves in on a brick.
class EffectMissile : public TravellingEffect {
    COMPONENT(EffectMissile, TravellingEffect)
public:
    using OnHit = std::function<void(BaseBrickData&)>;

    /// It keeps the brick's record alive, even if the brick breaks before it lands.
    void ShowEffect(BaseBrickData& targetData, Node* objTarget, OnHit onComplete,
                    std::function<void(EffectMissile&)> callBackDelete);
    Node* GetObjTarget() const { return m_objTarget; }

private:
    void FlyTo(Vec3 position);

    Node* m_transRoot = nullptr;
    Ref<Node> m_objTarget;
    Vec3 prev{0};
};
