#pragma once

#include "stage/bricks/GameFlashBrick.h"

class Sprite;

/// A brick that sets things off in the rescue room. It wears their colour and, at both ends, their mark.
class GameEventActivateBrick : public GameFlashBrick {
    COMPONENT(GameEventActivateBrick, GameFlashBrick)
    void SetUp() override;
    void SetOpacity(float opacity) override;
    void SetBrickSize();
    void SetMarks();

    BoxCollider* m_boxCollider = nullptr;
    std::array<SpriteRenderer*, 2> m_arrayMarks{};
    /// By group.
    std::vector<const Sprite*> m_markSprites;
};
