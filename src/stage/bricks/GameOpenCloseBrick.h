#pragma once

#include "stage/bricks/GameColorBrick.h"

/// A brick behind shutters, which open in every other round.
class GameOpenCloseBrick : public GameColorBrick {
    COMPONENT(GameOpenCloseBrick, GameColorBrick)
public:
    void SetNextRound() override;

private:
    void SetUp() override { ShowShutters(); }
    void ShowShutters();

    Node* m_objClose = nullptr;
    Node* m_objOpen = nullptr;
};
