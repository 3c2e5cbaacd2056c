/*
 * Draws a one-cell brick to suit its event: the icon, the bomb arrows, the saw with its smaller
 * collider, and the place of the number. SetBrickEvent redoes all of these from the record, both
 * in SetUp and after a lock opens. Unlock only starts the key's flight; the end of that flight
 * calls OpenLock, which changes the record. A lightning brick also owns an effect object, made in
 * SetUp and destroyed on deactivation.
 */
#include "stage/bricks/GameSquareBrick.h"

#include <fmt/core.h>

#include "data/board/Board.h"
#include "data/board/BrickKinds.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "shell/sound/SoundManager.h"
#include "shell/sprites/SpriteManager.h"
#include "stage/effects/EffectLightning.h"
#include "util/Move.h"

REGISTER_COMPONENT(GameSquareBrick, m_spriteEvent, m_objArrowHorizontal, m_objArrowVertical, m_objEffectLaserEvent,
                   m_objSawtooth, m_objUnlockEffect, m_objKeyEffect, m_transLabel, m_colliderBlock);

namespace {

using enum BRICK_EVENT_TYPE;

constexpr float kSawDepth = 0.1f;
constexpr float kKeyStartZ = -4;
constexpr Vec3 kKeyhole{0, 0, -3};
constexpr float kKeyFlightSeconds = 0.5f;

constexpr Vec2 kLabelBelowIcon{0, -0.19f};
constexpr float kLabelAwayFromSaw = 0.115f;
constexpr float kLabelScaleBesideIcon = 0.8f;

/// Towards the side that has the saw; zero for a brick without one.
Vec2 SawSide(BRICK_EVENT_TYPE event) {
    switch (event) {
        case saw_up: return {0, 1};
        case saw_right: return {1, 0};
        case saw_down: return {0, -1};
        case saw_left: return {-1, 0};
        default: return Vec2(0);
    }
}

/// A bomb bears the number on its belly and bolts frame it. Other icons need it out of the way.
Vec2 LabelPlaceBeside(BRICK_EVENT_TYPE event) {
    switch (event) {
        case bomb:
        case bomb_left_right:
        case bomb_up_down:
        case bomb_4direction:
        case bomb_x:
        case fix: return Vec2(0);
        // For saw_up the side is (0, 1), so the number moves to (0, -0.115), away from the teeth.
        // An icon without a saw sends it to (0, -0.19).
        default: return SawSide(event) == Vec2(0) ? kLabelBelowIcon : SawSide(event) * -kLabelAwayFromSaw;
    }
}

}  // namespace

void GameSquareBrick::SetUp() {
    GetNode().SetName(fmt::format("brick_{0}_{1}", m_brickData->x, m_brickData->y));
    m_objUnlockEffect->SetActive(false);
    m_objKeyEffect->SetActive(false);
    SetBrickEvent();

    // SetUp may run again on a view that already has its effect, and must not make a second one.
    if (m_brickData->eventType == lightning && !m_effectLightning) {
        m_effectLightning = Instantiate<EffectLightning>(&GetNode());
        if (m_effectLightning) m_effectLightning->Init();
    }
}

// Once the effect is gone, a view that returns with another event draws no bolts.
void GameSquareBrick::OnDeactivate() {
    Base::OnDeactivate();
    Destroy(m_effectLightning);
    m_effectLightning = nullptr;
}

void GameSquareBrick::SetBrickEvent() {
    const auto& brick = DataAs<GameNormalBrickData>();
    const BRICK_EVENT_TYPE event = brick.eventType;
    // A lock shows its icon only while it is shut, and a gift never shows one here.
    m_spriteEvent->SetActive(event == locks ? brick.isLock : event != NONE && event != gift);
    m_spriteEvent->SetSprite(SpriteManager::GetBrickEvent(event));
    m_objEffectLaserEvent->SetActive(event == laser);
    SetBombArrows();
    SetSawTooth();
    // This has to follow the icon's SetActive above, because it reads that state back from the
    // node.
    MakeRoomForIcon();
}

void GameSquareBrick::SetBombArrows() {
    const BRICK_EVENT_TYPE event = m_brickData->eventType;
    const bool isBothWays = event == bomb_4direction || event == bomb_x;
    m_objArrowHorizontal->SetActive(isBothWays || event == bomb_left_right);
    m_objArrowVertical->SetActive(isBothWays || event == bomb_up_down);
    // The diagonal bomb uses the same two arrows turned by 45 degrees. Other events set the angle
    // back to 0, in case an earlier record had turned them.
    for (Node* arrow : {m_objArrowHorizontal, m_objArrowVertical}) arrow->SetAngle(event == bomb_x ? 45 : 0);
}

Vec2 GameSquareBrick::GetColliderSize() const {
    const Vec2 side = SawSide(m_brickData->eventType);
    // Multiplying the side by itself drops its sign, so saw_up and saw_down both take 0.1 off the
    // height and leave the width alone.
    return ConstData::brickAreaSize - side * side * kSawDepth;
}

void GameSquareBrick::SetSawTooth() {
    const Vec2 side = SawSide(m_brickData->eventType);
    // The offset is half the lost depth. For saw_up the height shrinks by 0.1 and the centre drops
    // by 0.05, so the top edge comes down by 0.1 while the bottom edge stays put.
    m_colliderBlock->SetOffset(side * (-kSawDepth / 2));
    m_colliderBlock->SetSize(GetColliderSize());
    m_objSawtooth->SetActive(side != Vec2(0));
    // Unturned, the saw is on the lower side.
    const int quarterTurns = static_cast<int>(saw_down) - static_cast<int>(m_brickData->eventType);
    // The subtraction needs the saw events to be numbered in order around the square, a quarter
    // turn apart. For other events the result means nothing and is not used.
    if (side != Vec2(0)) m_objSawtooth->SetAngle(90.f * quarterTurns);
}

void GameSquareBrick::MakeRoomForIcon() {
    const bool hasIcon = m_spriteEvent->GetNode().IsActiveSelf();
    m_transLabel->SetLocalPosition(hasIcon ? LabelPlaceBeside(m_brickData->eventType) : Vec2(0));
    m_transLabel->SetScale(hasIcon ? kLabelScaleBesideIcon : 1);
}

void GameSquareBrick::Unlock(const BaseBrickData& keyBrick) {
    if (m_brickData->eventType != locks) return;
    const Node* board = GetNode().Parent();
    const Vec3 keyCell(Board::PositionOf(keyBrick.posiX, keyBrick.posiY), 0);
    // The cell position is local to the board, while the key moves in its own parent's space, so
    // the point goes through world space. Without a parent node it is taken as a world position
    // already.
    const Vec2 start = m_objKeyEffect->Parent()->ToLocal(board ? board->ToWorld(keyCell) : keyCell);

    m_objKeyEffect->SetLocalPosition(Vec3(start, kKeyStartZ));
    m_objKeyEffect->SetActive(true);
    // The record stays locked during the half second of flight, since isLock is cleared only in
    // OpenLock.
    Start(Util::Move::MoveByTime(m_objKeyEffect, Vec3(start, kKeyStartZ), kKeyhole, /*isWorld=*/false,
                                 kKeyFlightSeconds, EASING_TYPE::easeInCubic, [this] { OpenLock(); }));
}

void GameSquareBrick::OpenLock() {
    PlayEffectSound(SOUND_EFFECT_TYPE::create);
    // The flag must change before SetBrickEvent, which reads it to hide the icon and then brings
    // the number back to the centre at full size.
    DataAs<GameNormalBrickData>().isLock = false;
    SetBrickEvent();
    m_objUnlockEffect->SetActive(true);
    m_objKeyEffect->SetActive(false);
}

// Does nothing on a brick for which SetUp made no effect.
void GameSquareBrick::ShowLightning(const std::vector<std::shared_ptr<BaseBrickData>>& brickData) {
    if (m_effectLightning) m_effectLightning->ShowEffect(m_brickData->posiX, m_brickData->posiY, brickData);
}
