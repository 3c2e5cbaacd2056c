/*
 * Sizes a laser's beams to reach the edges of the board, and flashes them. SetData and
 * ChangePosition store the cell and size the sprites; the show methods only switch the sized beams
 * on for a moment. There are two sets of sprites: a line of two halves for a row or column, and a
 * cross of four arms, which also serves LASER_X when turned by 45 degrees.
 */
#include "stage/effects/EffectLaser.h"

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

using Data::Ingame::mapX;
using Data::Ingame::mapY;

namespace {

constexpr float kFlashSeconds = 0.1f;
// Longer than kFlashSeconds, so the flash is seen in full before the node goes.
constexpr float kDestroySeconds = 0.2f;
constexpr float kCell = ConstData::blockGap;
/// How far a diagonal beam shoots past the middle of its last cell.
constexpr float kDiagonalOvershoot = 2;

/// From the middle of a cell to the far side of the cell that many further on.
float Across(int cells) {
    // Across(2) is 2.5 cells: half of its own, one whole, and one more to its far side.
    return kCell * cells + kCell / 2;
}

}  // namespace

REGISTER_COMPONENT(EffectLaser, m_laserWidth, m_objCross, m_spriteRenderCrossTop, m_spriteRenderCrossRight,
                   m_spriteRenderCrossBottom, m_spriteRenderCrossLeft, m_objLine, m_spriterRenderLineTopRight,
                   m_spriterRenderLineBottomLeft);

void EffectLaser::SetData(int x, int y, BUFF_TYPE type) {
    // The type goes first, because ChangePosition sizes the beams by it.
    m_type = type;
    ChangePosition(x, y);
    StopShowLaser();
}

void EffectLaser::ChangePosition(int x, int y) {
    m_x = x;
    m_y = y;
    SetCrossSize();
}

void EffectLaser::ShowEffect() {
    if (!m_coroutineEffect) Restart(m_coroutineEffect, ShowLaser());
}

void EffectLaser::ShowEffectDestroy() {
    // Unlike ShowEffect, this starts the flash afresh even if one is running.
    Restart(m_coroutineEffect, ShowLaser());
    Later(kDestroySeconds, [this] { Close(); });
}

void EffectLaser::StopShowLaser() {
    m_coroutineEffect.Stop();
    // A stopped ShowLaser never reaches its own HideBeams, so the beams would stay lit without
    // this.
    HideBeams();
}

void EffectLaser::Close() {
    Destroy(this);
}

Routine EffectLaser::ShowLaser() {
    // A type that is in neither test flashes nothing.
    m_objCross->SetActive(m_type == BUFF_TYPE::LASER_CROSS || m_type == BUFF_TYPE::LASER_X);
    m_objLine->SetActive(m_type == BUFF_TYPE::LASER_UPDOWN || m_type == BUFF_TYPE::LASER_LEFTRIGHT);
    co_await Seconds(kFlashSeconds);
    HideBeams();
}

void EffectLaser::HideBeams() {
    m_objCross->SetActive(false);
    m_objLine->SetActive(false);
}

void EffectLaser::SetCrossSize() {
    switch (m_type) {
        // Columns end at mapX - 1 but rows are counted up to mapY, hence the extra - 1 for x only.
        // If mapX were 9, a beam at x = 2 would reach 6.5 cells right and 2.5 left, 9 in all.
        case BUFF_TYPE::LASER_UPDOWN: SetLine(0, Across(mapY - m_y), Across(m_y)); break;
        // Turned by -90, the half that points up points right, and the lower one left.
        case BUFF_TYPE::LASER_LEFTRIGHT: SetLine(-90, Across(mapX - m_x - 1), Across(m_x)); break;
        case BUFF_TYPE::LASER_CROSS:
            // Each arm is half a cell longer than the matching half of a line: at x = 2 the left
            // arm is 3 cells long, not 2.5.
            SetCross(0, kCell * (mapY - m_y + 1), kCell * (mapX - m_x), kCell * (m_y + 1), kCell * (m_x + 1));
            break;
        case BUFF_TYPE::LASER_X: SetDiagonals(); break;
        default: break;
    }
}

void EffectLaser::SetLine(float angle, float topRight, float bottomLeft) {
    m_objLine->SetAngle(angle);
    m_spriterRenderLineTopRight->SetSize({m_laserWidth, topRight});
    m_spriterRenderLineBottomLeft->SetSize({m_laserWidth, bottomLeft});
}

void EffectLaser::SetCross(float angle, float top, float right, float bottom, float left) {
    m_objCross->SetAngle(angle);
    m_spriteRenderCrossTop->SetSize({m_laserWidth, top});
    m_spriteRenderCrossRight->SetSize({m_laserWidth, right});
    m_spriteRenderCrossBottom->SetSize({m_laserWidth, bottom});
    m_spriteRenderCrossLeft->SetSize({m_laserWidth, left});
}

void EffectLaser::SetDiagonals() {
    // The length is measured from the middle of the beam's cell to the middle of the last one: 3
    // cells along a diagonal make about 4.24 * kCell, plus the overshoot.
    const auto reach = [this](int x, int y) { return kCell * Length(Vec2(x - m_x, y - m_y)) + kDiagonalOvershoot; };
    const Diagonal rising = GetIncreaseDiagonalMax();
    const Diagonal falling = GetDecreaseDiagonalMax();
    // At -45 the top arm points to the upper right, the right arm to the lower right, and so on
    // round. The corners must be passed in that order.
    SetCross(-45, reach(rising.maxX, rising.maxY), reach(falling.maxX, falling.minY), reach(rising.minX, rising.minY),
             reach(falling.minX, falling.maxY));
}

EffectLaser::Diagonal EffectLaser::GetIncreaseDiagonalMax() const {
    // The nearer edge ends the diagonal. The max with 0 keeps the corner from falling behind the
    // cell when that lies beyond the last column or row.
    const int up = std::max(0, std::min(mapX - 1 - m_x, mapY - m_y));
    // From (2, 5) this is 2, so the diagonal leaves at (0, 3).
    const int down = std::min(m_x, m_y);
    return {.minX = m_x - down, .minY = m_y - down, .maxX = m_x + up, .maxY = m_y + up};
}

EffectLaser::Diagonal EffectLaser::GetDecreaseDiagonalMax() const {
    // Here x falls as y rises, so the room upwards is limited by the left edge. From (2, 5), with
    // at least two rows above, the corner is (0, 7).
    const int up = std::min(m_x, mapY - m_y);
    const int down = std::max(0, std::min(mapX - 1 - m_x, m_y));
    // The fields do not pair up as in the rising diagonal: minX belongs to maxY, and maxX to minY.
    return {.minX = m_x - up, .minY = m_y - down, .maxX = m_x + down, .maxY = m_y + up};
}
