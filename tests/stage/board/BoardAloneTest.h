#pragma once

#include "data/board/BrickKinds.h"
#include "engine/scene/Node.h"
#include "stage/board/BoardAudit.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "stage/board/TestMap.h"
#include "support/GameDataTest.h"

class GameEffectManager;

/// The board and its effects alone. The test stands in for the balls and the stage.
class BoardAloneTest : public GameDataTest {
protected:
    /// Starts afresh on that map, and lets it drop in.
    void Play(const TestMap& map);
    /// The second half of that: builds the board that has been prepared.
    void DropIn();
    /// Gives false when CHECK does not come.
    bool EndRound();
    void Hit(int x, int y, int times = 1);

    /// The hit points of the brick that covers the cell; 0 without one.
    static int Hp(int x, int y);
    static std::shared_ptr<GameBuffData> BuffAt(int x, int y);
    static size_t BrickCount() { return BoardTiles::All<BaseBrickData>().size(); }

    Node* m_stage = nullptr;
    GameBrickManager* m_board = nullptr;
    GameEffectManager* m_effects = nullptr;
    int m_broken = 0;
    int m_forced = 0;
    std::vector<BUFF_TYPE> m_touched;
};
