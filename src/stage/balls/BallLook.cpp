/*
 * Picks the sprite, width and radius of the player's balls from the selected skin and the splash
 * flag, and Dress puts the first two on a renderer.
 */
#include "stage/balls/BallLook.h"

#include "data/views/BallData.h"
#include "data/views/IngameData.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/sprites/SpriteManager.h"

namespace {

constexpr float kSplashSize = 0.58f;

}  // namespace

BallLook BallLook::Current(const Sprite* splashSprite) {
    const BallData& skin = *Data::Ball::GetSelectBall();
    const float radius = skin.radius / kPixelsPerUnit;
    if (Data::Ingame::enableSplash) return {splashSprite, kSplashSize, radius};
    // A skin's picture is exactly as wide as the ball, so radius 0.11 gives width 0.22.
    return {SpriteManager::GetBallIcon(skin.index), 2 * radius, radius};
}

void BallLook::Dress(SpriteRenderer& renderer) const {
    renderer.SetSprite(sprite);
    renderer.SetSize(Vec2(size));
}
