/*
 * Builds a board with its effects but without balls or a stage, and lets tests strike it directly.
 * Play resets the shared data, writes the map into it and calls DropIn, which instantiates the
 * board, counts its callbacks and waits for the first bricks. EndRound then moves the board on by
 * one round and audits it.
 */
#include "stage/board/BoardAloneTest.h"

#include "engine/scene/Template.h"
#include "stage/effects/GameEffectManager.h"

namespace Ingame = Data::Ingame;

void BoardAloneTest::Play(const TestMap& map) {
    Destroy(m_stage);
    Ingame::Reset();
    map.Prepare();
    DropIn();
}

void BoardAloneTest::DropIn() {
    WriteResource("BoardAlone.json", R"({ "use": "GameBrickManager", "children": [
        { "use": "GameEffectManager", "as": "m_effectManager" } ] })");
    m_broken = m_forced = 0;
    m_touched.clear();

    m_board = Instantiate<GameBrickManager>("BoardAlone");
    if (!m_board) throw std::runtime_error("The board cannot be built");
    m_stage = &m_board->GetNode();
    m_effects = m_stage->GetAll<GameEffectManager>().front();
    m_effects->Init();
    m_board->Init(
        [this](BaseBrickData&, bool isForce) {
            ++m_broken;
            m_forced += isForce;
        },
        [this](GameBuffData& buff) {
            // The stage would normally mark the buff as touched; here the callback has to do it.
            buff.isCollision = true;
            m_touched.push_back(buff.type);
        });
    const RoutineHandle dropIn = m_board->Start(m_board->SetFirstBrick());
    // The handle turns false when the routine has finished.
    ASSERT_TRUE(RunUntil([&] { return !dropIn; }));
    m_board->ShotBall();
}

bool BoardAloneTest::EndRound() {
    Controller::Ingame::ChangeState(GAME_STATE::NEXT_ROUND);
    m_board->SetNextRound();
    // The audit runs only if CHECK was reached, so false can mean a round that never ended or a
    // board that disagrees.
    return RunUntil([] { return Ingame::m_state == GAME_STATE::CHECK; }) && BoardAgrees(*m_stage);
}

void BoardAloneTest::Hit(int x, int y, int times) {
    // Holding the shared pointer keeps the brick alive through the remaining hits, even after one
    // of them has broken it and cleared its cells.
    const std::shared_ptr<BaseBrickData> brick = BoardTiles::BrickAt(x, y);
    ASSERT_TRUE(brick) << "no brick in (" << x << ", " << y << ")";
    for (int i = 0; i < times; ++i) m_board->OnCollisionBrick(*brick);
}

int BoardAloneTest::Hp(int x, int y) {
    const std::shared_ptr<BaseBrickData> brick = BoardTiles::BrickAt(x, y);
    return brick ? brick->hp : 0;
}

std::shared_ptr<GameBuffData> BoardAloneTest::BuffAt(int x, int y) {
    return Ingame::m_arrayTiles.Get<GameBuffData>(x, y);
}
