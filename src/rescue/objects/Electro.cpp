/*
 * Stretches a beam between two x positions: the far coil, the collider and the pictures are all
 * laid out from their difference.
 */
#include "rescue/objects/Electro.h"

#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(Electro, m_transEnd, m_collider, m_arrayBeam);

Electro* Electro::GetElectro() {
    return Instantiate<Electro>();
}

void Electro::SetData(const TableEventMapElectro& electroData) {
    constexpr float kThickness = 0.2f;
    m_electroData = electroData;
    const Vec2 end(electroData.xx - electroData.x, 0);
    // With x 4 and xx 1 the end is at -3, but a size must be positive: length 3, centred at -1.5.
    const float length = std::abs(end.x);

    m_transEnd->SetLocalPosition(end);
    m_collider->SetSize({length, kThickness});
    m_collider->SetOffset(end / 2.f);
    for (SpriteRenderer* beam : m_arrayBeam) {
        beam->SetSize({length, beam->Size().y});
        beam->GetNode().SetLocalPosition(end / 2.f);
    }
}
