/*
 * Traces the path a ball would take and hands its points to the guide line. The setters only store
 * values and mark a change, and OnLayout then rebuilds the whole path once, however many setters
 * ran. Cast follows one leg at a time and calls itself for each bounce, and SetGuideLine finally
 * trims the start.
 */
#include "stage/balls/BallDirectionLine.h"

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "stage/balls/GuideLineDontMove.h"

REGISTER_COMPONENT(BallDirectionLine, m_guideLineDontMove, m_distance);

namespace {

constexpr int kGoldenBounces = 3;
constexpr float kHintLength = 8;
// After its last bounce the guide looks this far for an obstacle, and finding none shows a tail of the second length.
constexpr float kLastCastLength = 1;
constexpr float kTailLength = 2;
constexpr float kBounceCost = 0.1f;
// The dots start clear of the ball.
constexpr float kStartGap = 0.3f;
constexpr float kPointZ = 500;
constexpr float kSmallestSquaredTurn = 1e-10f;

}  // namespace

void BallDirectionLine::ChangeDistance() {
    const bool isGolden = Data::Ingame::enableGoldenAim;
    // Blocks stop the line only in golden aim; otherwise it passes through them.
    m_maskLayers = isGolden ? LayerMask::Of({"block", "wall", "end"}) : LayerMask::Of({"wall", "end"});
    m_curveCount = isGolden ? kGoldenBounces : 1;
    m_isChange = true;
}

void BallDirectionLine::SetRadius(float radius) {
    m_radius = radius / kPixelsPerUnit * Board::ScaleFor(Data::Ingame::mapX);
    m_isChange = true;
}

void BallDirectionLine::SetStart(Vec3 worldPoint) {
    const Vec3 before = GetNode().LocalPosition();
    GetNode().SetWorldPosition(worldPoint);
    if (GetNode().LocalPosition() != before) m_isChange = true;
}

void BallDirectionLine::SetDirectionPosition(Vec2 direction, bool isGuide) {
    const Vec2 turn = direction - m_direction;
    // The limit is squared, so turns shorter than 0.00001 are ignored, unless the guide mode
    // changes too.
    if (Dot(turn, turn) < kSmallestSquaredTurn && isGuide == m_isGuide) return;
    m_direction = direction;
    m_isGuide = isGuide;
    m_isChange = true;
}

void BallDirectionLine::OnLayout() {
    if (!std::exchange(m_isChange, false)) return;
    // Clears the points of a longer earlier path, which the new one might not overwrite.
    m_arrayPoints = {};
    m_arrayIndex = 0;
    const Vec2 start = GetNode().WorldPosition();
    AddPoint(start);
    Cast(start, Normalized(m_direction), m_distance, 0);
    SetGuideLine();
}

void BallDirectionLine::Cast(Vec2 origin, Vec2 direction, float length, int bounces) {
    // A normal aim bounces once: the first leg has the full length, and the one after it gets only
    // the short last cast. A guide never bounces.
    const bool mayBounce = !m_isGuide && bounces < m_curveCount;
    const float reach = m_isGuide ? kHintLength : mayBounce ? length : kLastCastLength;
    const std::optional<CastHit> hit = Physics::CircleCast(origin, m_radius, direction, reach, m_maskLayers);
    if (!hit) return AddPoint(origin + direction * (m_isGuide ? kHintLength : kTailLength));

    AddPoint(hit->centroid);
    // With length 10 and a hit at 4, 5.9 is left for the next leg. The fixed cost shortens the
    // path even when a hit lies at distance 0.
    const float rest = reach - hit->distance - kBounceCost;
    const bool isFloor = hit->collider->GetNode().GetLayer() == Layer("end");
    if (!mayBounce || isFloor || rest <= 0) return;
    Cast(hit->centroid, Normalized(Reflected(direction, hit->normal)), rest, bounces + 1);
}

void BallDirectionLine::AddPoint(Vec2 point) {
    // Points beyond the array's capacity are dropped.
    if (m_arrayIndex < m_arrayPoints.size()) m_arrayPoints[m_arrayIndex++] = {Vec3(point, kPointZ), true};
}

void BallDirectionLine::SetGuideLine() {
    // A wall may be nearer than the gap, and the first leg must not turn round.
    Vec3& start = m_arrayPoints[0].pos;
    const Vec3 leg = m_arrayPoints[1].pos - start;
    // Both points exist, since Cast adds one whether it hits or not. A leg of 5 starts 0.3 further
    // on, but a leg of 0.4 only 0.2.
    start += Normalized(leg) * std::min(kStartGap, Length(leg) / 2);
    m_guideLineDontMove->SetPosition(m_arrayPoints);
}
