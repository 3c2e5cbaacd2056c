/*
 * Flips the shutters each round and shows exactly one of the two nodes.
 */
#include "stage/bricks/GameOpenCloseBrick.h"

#include "data/board/BrickKinds.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameOpenCloseBrick, m_objClose, m_objOpen);

void GameOpenCloseBrick::SetNextRound() {
    auto& brick = DataAs<GameOpenCloseBrickData>();
    // The state lives in the record, so SetUp can show it properly on whichever view receives that
    // record.
    brick.isOpen = !brick.isOpen;
    ShowShutters();
    Base::SetNextRound();
}

void GameOpenCloseBrick::ShowShutters() {
    const bool isOpen = DataAs<GameOpenCloseBrickData>().isOpen;
    m_objOpen->SetActive(isOpen);
    m_objClose->SetActive(!isOpen);
}
