/*
 * Lights one bolt for each struck brick by moving the bolts' far ends and switching on as many as
 * there are bricks. A single routine puts them all out again, and a new strike restarts it, so the
 * full time counts from the latest one.
 */
#include "stage/effects/EffectLightning.h"

#include "engine/scene/Fields.h"
#include "stage/effects/EffectPlaces.h"

namespace {
constexpr float kStrikeSeconds = 0.4f;
}

REGISTER_COMPONENT(EffectLightning, m_arrayLightning, m_arrayStart, m_arrayEnd);

void EffectLightning::Init() {
    GetNode().SetLocalPosition(Vec3(0));
    for (Node* start : m_arrayStart) start->SetLocalPosition(Vec3(0));
    HideEffect();
}

void EffectLightning::ShowEffect(int x, int y, const std::vector<std::shared_ptr<BaseBrickData>>& brickData) {
    for (size_t i = 0; i < m_arrayLightning.size(); ++i) {
        const bool hasTarget = i < brickData.size();
        // Ends are counted from this node's cell: a brick at (5, 7) struck from (3, 7) gets the
        // place of cell (2, 0).
        if (hasTarget) m_arrayEnd[i]->SetLocalPosition(GetCellPosi(brickData[i]->posiX - x, brickData[i]->posiY - y));
        m_arrayLightning[i]->SetActive(hasTarget);
    }
    Restart(m_coroutineEffect, HideLater());
}

void EffectLightning::HideEffect() {
    for (Node* stroke : m_arrayLightning) stroke->SetActive(false);
}

Routine EffectLightning::HideLater() {
    co_await Seconds(kStrikeSeconds);
    HideEffect();
}
