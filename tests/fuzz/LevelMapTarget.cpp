/*
 * Plays each input as the map of one fixed level. The map must be written before the level is
 * chosen and its data set up, and a refused map ends the run there. The rescue room comes and goes
 * before the board is played.
 */
#include "engine/scene/Template.h"
#include "fuzz/FuzzTarget.h"
#include "rescue/GameEventMapManager.h"
#include "stage/board/BoardAloneTest.h"

namespace {

/// Builds the board and the rescue room of a level whose map is the input, and plays a few rounds of hits on it.
class LevelMapTarget : public FuzzTargetIn<BoardAloneTest> {
    static constexpr int kLevel = 2;
    static constexpr int kRounds = 2;

    void Use(std::string_view input) override {
        WriteLevelMap(kLevel, input);
        Data::Ingame::Reset();
        Controller::Ingame::SetLevel(kLevel);
        if (!Controller::Ingame::InitData()) return;

        auto* room = Instantiate<GameEventMapManager>();
        room->SetData({}, {});
        DropIn();
        Destroy(room);

        TouchEveryTile();
        m_board->RestoreStage();
        for (int round = 0; round < kRounds; ++round) {
            m_board->ShotBall();
            TouchEveryTile();
            // On a failure the message tells where the board and the stage disagree.
            EXPECT_TRUE(EndRound()) << BoardAgrees(*m_stage).message();
        }
        // The same target takes the next input, so the pointer is cleared and frames run to finish
        // the teardown.
        Destroy(std::exchange(m_stage, nullptr));
        RunFrames();
    }

    void TouchEveryTile() {
        for (const auto& brick : BoardTiles::All<BaseBrickData>()) m_board->OnCollisionBrick(*brick);
        for (const auto& buff : BoardTiles::All<GameBuffData>()) m_board->OnCollisionBuff(*buff);
    }
};

const bool kIsRegistered = FuzzTarget::Register<LevelMapTarget>("level-map");

}  // namespace
