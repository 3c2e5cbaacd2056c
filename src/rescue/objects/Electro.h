#pragma once

#include "engine/scene/Component.h"
#include "rescue/TableEventMap.h"

class BoxCollider;
class SpriteRenderer;

/// A level electric beam between two coils. It never changes, and kills the spy and the girl.
class Electro : public Component {
    COMPONENT(Electro, Component)
public:
    static Electro* GetElectro();

    void SetData(const TableEventMapElectro& electroData);

private:
    Node* m_transEnd = nullptr;
    BoxCollider* m_collider = nullptr;
    /// The layers of the beam's picture.
    std::vector<SpriteRenderer*> m_arrayBeam;
    TableEventMapElectro m_electroData;
};
