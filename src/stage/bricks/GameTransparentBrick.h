#pragma once

#include "stage/bricks/GameFlashBrick.h"

/// A ghost of a brick, which lets the balls through in every other round.
class GameTransparentBrick : public GameFlashBrick {
    COMPONENT(GameTransparentBrick, GameFlashBrick)
public:
    void SetNextRound() override;

private:
    void SetUp() override;
    void SetOpacity(float opacity) override;
    void CheckTransparent();
    bool IsTransparent() const;

    BoxCollider* m_boxCollider = nullptr;
};
