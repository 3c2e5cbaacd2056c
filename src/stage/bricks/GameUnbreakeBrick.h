#pragma once

#include "stage/bricks/GameBrickItem.h"

class SpriteRenderer;

/// A block of steel, which has no number and takes no notice of hits.
class GameUnbreakeBrick : public GameBrickItem {
    COMPONENT(GameUnbreakeBrick, GameBrickItem)
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) override;
    void SetHp() override;
    void AppearNewBlock() override;

private:
    SpriteRenderer* m_spriteRenderBlock = nullptr;
};
