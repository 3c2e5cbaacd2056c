/*
 * Redraws a bolt at short intervals as a zigzag between its two end nodes. The ends are read
 * afresh each time, so a bolt follows an end that is moved while it flickers.
 */
#include "stage/effects/LightningStroke.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float kFlickerSeconds = 0.045f;
constexpr float kKinkGap = 0.34f;
constexpr float kLeastKink = 0.02f;
constexpr float kGreatestKink = 0.15f;
/// How far a kink strays along the bolt, as a share of the gap.
constexpr float kKinkDrift = 0.25f;

}  // namespace

REGISTER_COMPONENT(LightningStroke, m_from, m_to, m_lines);

Routine LightningStroke::Flicker() {
    for (;;) {
        Zigzag();
        co_await Seconds(kFlickerSeconds);
    }
}

void LightningStroke::Zigzag() {
    RandomGenerator& random = Random::Cosmetic();
    const Vec2 from = m_from->LocalPosition();
    const Vec2 to = m_to->LocalPosition();
    // A distance of 1 gives 2 + 2 = 4 pieces and so 3 kinks. Even a distance of zero gives one
    // kink.
    const int pieces = 2 + static_cast<int>(Length(to - from) / kKinkGap);
    Vec2 side = Rotated(Normalized(to - from), random.Value() < 0.5f ? 90 : -90);

    std::vector<Vec2> points{from};
    for (int kink = 1; kink < pieces; ++kink, side = -side) {
        // Kink 1 of 4 pieces lies between 0.1875 and 0.3125 of the way. A drift of a quarter gap
        // keeps neighbours at least half a gap apart, so the line never doubles back.
        const float along = (kink + random.Range(-kKinkDrift, kKinkDrift)) / pieces;
        points.push_back(Lerp(from, to, along) + side * random.Range(kLeastKink, kGreatestKink));
    }
    points.push_back(to);
    for (LineRenderer* line : m_lines) line->SetPoints(points);
}
