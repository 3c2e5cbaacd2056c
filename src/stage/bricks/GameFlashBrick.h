#pragma once

#include <array>
#include <vector>

#include "data/enums/BoardEnums.h"
#include "engine/core/Math.h"
#include "stage/bricks/GameHpBrick.h"

class BoxCollider;
class SplashLightningEffect;

/// A brick that flashes when it is hit, and crackles too when the volley splashes.
class GameFlashBrick : public GameHpBrick {
    COMPONENT(GameFlashBrick, GameHpBrick)
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) override;
    void CollisionEffect() override;

protected:
    void ResetEffects() override;
    void SetOpacity(float opacity) override;

    /// Makes the view fit the record that it has just been given.
    virtual void SetUp() = 0;
    virtual BRICK_ROTATION_TYPE Rotation() const { return BRICK_ROTATION_TYPE::ROTATION_0; }

    /// The corners of one cell of this shape, as it is turned.
    std::vector<Vec2> ShapePoints() const;
    /// Takes the pictures of the record's shape.
    void Dress(BRICK_COLOR_TYPE color);
    /// Moves the number to where the shape has most room for it.
    void PlaceLabelInShape();
    /// Spreads a brick of several cells over them all. The sprites take `spriteSize`, before any turn.
    void CoverCells(BoxCollider& collider, Vec2 spriteSize);
    void TurnSprites(float degrees);

private:
    /// The pictures that have the brick's shape; the shadow may be absent.
    std::array<SpriteRenderer*, 4> Sprites() const;
    void StartHitFlash();
    Routine SplashFlash();
    void ShowSplash(bool isShown);

    SpriteRenderer* m_spriteCollisionEffectFront = nullptr;
    SpriteRenderer* m_spriteSplashEffect = nullptr;
    SpriteRenderer* m_spriteRenderShadow = nullptr;
    Node* m_objEffectSplash = nullptr;
    /// Built at the first splash, which most bricks never see.
    SplashLightningEffect* m_splashLightningEffect = nullptr;
    RoutineHandle m_coroutineSplashEffect;
};
