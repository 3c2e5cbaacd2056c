/*
 * Links a brick's record to its view on the stage. GetGameBrick picks a template from the record's
 * shape, and SetData then hands over the record and the board's callback. From then on, each
 * collision plays a sound and passes the record to that callback. Derived views supply the looks
 * and use FadeIn to appear.
 */
#include "stage/bricks/GameBrickItem.h"

#include "data/board/BrickKinds.h"
#include "data/views/IngameData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "shell/sound/SoundManager.h"
#include "util/Tween.h"

REGISTER_COMPONENT(GameBrickItem);

namespace {

constexpr float kAppearSeconds = 0.5f;

std::string_view TemplateFor(const BaseBrickData& brick) {
    using enum BRICK_SHAPE;
    switch (brick.type) {
        // A square has two views, and the kind of the record decides between them.
        case square: return brick.As<GameBigBrickData>() ? "GameBigBrick" : "GameSquareBrick";
        case triangle:
        case regular_triangle:
        case diamond: return "GamePolygonBrick";
        case circle: return "GameCircleBrick";
        case open_and_close: return "GameOpenCloseBrick";
        case unbreakable: return "GameUnbreakeBrick";
        case transparency: return "GameTransparentBrick";
        case bomb: return "GameBombBrick";
        case event_1:
        case event_2:
        case event_3: return "GameEventActivateBrick";
        case tele: return "GameTeleportBrick";
    }
    // A value outside the cases gives an empty name, which GetGameBrick turns into null.
    return {};
}

}  // namespace

GameBrickItem* GameBrickItem::GetGameBrick(const BaseBrickData& brickData, Node* parent) {
    const std::string_view path = TemplateFor(brickData);
    return path.empty() ? nullptr : Instantiate<GameBrickItem>(path, parent);
}

void GameBrickItem::SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) {
    m_brickData = std::move(brickData);
    m_actionCollisionBlock = std::move(actionCollisionBlock);
}

void GameBrickItem::OnCreate() {
    // A view whose node has no collider reports no hits.
    if (Collider* collider = GetNode().Get<Collider>()) {
        ListenAlways(collider->m_eventCollisionEnter, &GameBrickItem::OnCollision);
    }
}

void GameBrickItem::OnCollision(const Contact&) {
    PlayEffectSound(Data::Ingame::enableSplash ? SOUND_EFFECT_TYPE::BrickImpact_UseSkill
                                               : SOUND_EFFECT_TYPE::BrickImpact);
    // SetData sets the callback and the record together, so before it runs there is nothing to
    // report.
    if (m_actionCollisionBlock) m_actionCollisionBlock(*m_brickData);
}

void GameBrickItem::FadeIn(std::function<void(float)> setOpacity) {
    const auto clamped = [setOpacity = std::move(setOpacity)](float opacity) { setOpacity(Clamp01(opacity)); };
    // Restarting through the one handle lets a new fade take over from an earlier one.
    Restart(m_coroutineAppear, Util::Tween::TweenFloat(0, 1, kAppearSeconds, clamped));
}
