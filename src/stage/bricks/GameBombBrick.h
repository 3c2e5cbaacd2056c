#pragma once

#include "engine/animation/Curve.h"
#include "stage/bricks/GameHpBrick.h"

class BoxCollider;

/// The bundle of dynamite that a dynamite level is about. It is unseen until it makes its entrance or fades in.
class GameBombBrick : public GameHpBrick {
    COMPONENT(GameBombBrick, GameHpBrick)
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) override;
    void CollisionEffect() override;
    void AppearNewBlock() override;
    /// Looms in the middle of the screen, then drops into its cells. Await it.
    Routine ShowFirstEffect();

private:
    void ResetEffects() override;
    void FitToCells();

    Node* m_transRootFirstEffect = nullptr;
    /// The picture and the number, drawn for two cells each way.
    Node* m_transBundle = nullptr;
    BoxCollider* m_boxCollider = nullptr;
    Curve m_curveAppearEffect;
};
