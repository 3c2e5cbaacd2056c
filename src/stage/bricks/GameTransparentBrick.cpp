#include "stage/bricks/GameTransparentBrick.h"

#include "data/board/BrickKinds.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameTransparentBrick, m_boxCollider);

namespace {

constexpr float kGhostOpacity = 0.25f;

}  // namespace

void GameTransparentBrick::SetUp() {
    Dress(BRICK_COLOR_TYPE::blue);
    CheckTransparent();
}

void GameTransparentBrick::SetNextRound() {
    DataAs<GameTransparentBrickData>().isTransparent = !IsTransparent();
    CheckTransparent();
}

// Fading in goes through here too, so a brick that the balls pass through never ends up looking solid.
void GameTransparentBrick::SetOpacity(float opacity) {
    Base::SetOpacity(IsTransparent() ? opacity * kGhostOpacity : opacity);
}

void GameTransparentBrick::CheckTransparent() {
    m_boxCollider->SetEnabled(!IsTransparent());
    SetOpacity(1);
}

bool GameTransparentBrick::IsTransparent() const {
    return DataAs<GameTransparentBrickData>().isTransparent;
}
