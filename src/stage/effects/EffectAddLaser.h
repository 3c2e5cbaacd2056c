#pragma once

#include "data/enums/BoardEnums.h"
#include "stage/effects/TravellingEffect.h"

/// The icon of a new laser buff, on its way to its cell.
class EffectAddLaser : public TravellingEffect {
    COMPONENT(EffectAddLaser, TravellingEffect)
public:
    using OnRemove = std::function<void(EffectAddLaser&)>;

    /// Unlike the other travellers, it is removed before it completes: the buff takes its place.
    void ShowEffect(BUFF_TYPE type, int x, int y, Action onComplete, OnRemove callBackRemove);

private:
    void SetBeams();
    Routine Fly(Vec3 goal, Action onComplete, OnRemove callBackRemove);

    Node* m_objLaserVertical = nullptr;
    Node* m_objLaserHorizontal = nullptr;
    BUFF_TYPE m_type = BUFF_TYPE::NONE;
    RoutineHandle m_coroutineScaleEffect;
};
