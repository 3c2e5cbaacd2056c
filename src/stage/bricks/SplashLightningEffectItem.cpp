/*
 * Draws an edge as a chain of points and shifts the inner ones sideways at random in every frame.
 * SetPosition fixes the number of points and both ends, and Jitter rewrites only what lies between
 * them.
 */
#include "stage/bricks/SplashLightningEffectItem.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SplashLightningEffectItem, m_lineRenderer);

namespace {

constexpr float kLineWidth = 0.05f;
constexpr float kPointSpacing = 0.1f;
constexpr float kJitter = 0.05f;

}  // namespace

void SplashLightningEffectItem::OnCreate() {
    m_lineRenderer->SetWidth(kLineWidth, kLineWidth);
}

void SplashLightningEffectItem::SetPosition(Vec2 start, Vec2 end) {
    m_startPosi = start;
    m_direction = Normalized(end - start);
    // A length of 0.55 gives 5 + 1 = 6 points: the start, four inner points at 0.1 to 0.4, and the
    // end.
    m_arrayLinePosi.assign(static_cast<size_t>(Length(end - start) / kPointSpacing) + 1, start);
    m_arrayLinePosi.back() = end;
    Jitter();
}

void SplashLightningEffectItem::Jitter() {
    const Vec2 sideways(m_direction.y, -m_direction.x);
    for (size_t k = 1; k + 1 < m_arrayLinePosi.size(); ++k) {
        // Each point is worked out afresh from the start, so the shifts never add up beyond 0.05.
        m_arrayLinePosi[k] =
            m_startPosi + m_direction * (kPointSpacing * k) + sideways * Random::Cosmetic().Range(-kJitter, kJitter);
    }
    m_lineRenderer->SetPoints(m_arrayLinePosi);
}
