#pragma once

#include "stage/bricks/GameBrickItem.h"

class BoxCollider;

/// A diagonal rail that never moves. A ball that touches it reads its tag and leaves the way that its arrows point.
class GameTeleportBrick : public GameBrickItem {
    COMPONENT(GameTeleportBrick, GameBrickItem)
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) override;

private:
    void OnCollision(const Contact&) override {}
    /// Whether balls can come at it through the corner of its cell that lies this way.
    bool IsCornerOpen(int towardsX, int towardsY) const;

    BoxCollider* m_boxCollider = nullptr;
    Node* m_transArrows = nullptr;
};
