#pragma once

#include "stage/bricks/GameFlashBrick.h"

/// A brick that takes the next colour with every tenth of its hit points that it loses, and with every round.
class GameColorBrick : public GameFlashBrick {
    COMPONENT(GameColorBrick, GameFlashBrick)
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) override;
    void SetHp() override;
    void SetNextRound() override;
    /// Steps the record's colour, without showing it.
    void SetNextColor();

private:
    static constexpr int kNotDressed = -1;

    bool IsBelowBound() const;
    /// The record's colour, after a step for every bound that it has newly passed.
    BRICK_COLOR_TYPE GetColor();
    void ChangeBrickType() { Dress(GetColor()); }

    /// How many of the record's bounds it has passed.
    int m_colorIndex = kNotDressed;
};
