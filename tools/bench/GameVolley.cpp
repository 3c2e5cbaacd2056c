/*
 * Plays volleys in the real game scene and measures their CPU time. The constructor loads a level,
 * puts the given board in place of its own and waits for the READY state. Aim has to come before
 * Run, since it sets the number of balls and keeps the target that Run shoots at. During a run the
 * WatchSteps routine counts steps and flying balls while RunFrame adds up the times, both in
 * m_cost.
 */
#include "bench/GameVolley.h"

#include "data/board/Board.h"
#include "data/controllers/IngameController.h"
#include "engine/physics/BetweenSteps.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scenes.h"
#include "playtest/LevelInPlay.h"
#include "shell/scenes/SceneGame.h"
#include "shell/scenes/SceneIntro.h"
#include "shell/ui/UIManager.h"
#include "stage/balls/BallLook.h"
#include "stage/balls/GameBallManager.h"
#include "stage/flow/GameManager.h"

namespace {

namespace Ingame = Data::Ingame;

// One without hints or tutorials.
constexpr int kLevel = 2;
constexpr double kPatience = 30;
// These frames pass before the counting starts.
constexpr int kSettlingFrames = 120;

}  // namespace

// The board goes in after InitData and before the scene is set.
GameVolley::GameVolley(const TableMap& map) : m_play({.profileFolder = m_profile.Path(), .locale = "en_US"}) {
    if (!SceneIntro::LoadGame()) throw PlayFailure("the game cannot be loaded");
    Controller::Ingame::SetLevel(kLevel);
    if (!Controller::Ingame::InitData()) throw PlayFailure("the level cannot be prepared");
    Ingame::mapX = map.w;
    Ingame::mapY = Board::RowsFor(map.w);
    Controller::Ingame::SetBlockData(map);

    UIManager::Instance().SetScene<SceneGame>();
    const auto isReady = [] { return Ingame::m_state == GAME_STATE::READY; };
    if (!m_play.RunUntil(isReady, kPatience)) throw PlayFailure("the level does not get ready");
    m_game = Scenes::Find<GameManager>();
}

Volley GameVolley::Aim(int balls, float degrees) {
    // The buff is what comes on top of the base count.
    Controller::Ingame::SetBuffBall(balls - ConstData::baseBallCount);
    Controller::Ingame::ChangeState(GAME_STATE::READY);
    const GameBallManager& manager = m_game->Balls();
    m_target = manager.GetStartBallPosi() + Vec3(DirectionAt(degrees), 0);
    return {.scene = m_game->GetNode(),
            .launcher = manager.GetStartBallPosi(),
            .direction = manager.GetDirection(m_target),
            .radius = BallLook::Current(nullptr).radius,
            .speed = manager.GetBallSpeed(),
            .balls = balls};
}

VolleyCost GameVolley::Run() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) RunFrame();

    // Drops what the settling frames have added.
    m_cost = {};
    const int hitPoints = HitPointsLeft();
    const int textures = Atlas::TextureCount();
    m_game->Balls().ShotBall(m_target);
    Controller::Ingame::ChangeState(GAME_STATE::SHOT);
    // Started after the launching routine, so that it is the last thing in each step.
    RoutineHandle watch = m_game->Start(WatchSteps());
    while (Ingame::m_state == GAME_STATE::SHOT && m_cost.steps < kMostSteps) RunFrame();
    // The routine loops forever, so it has to be stopped here, or it would go on counting in later
    // frames.
    watch.Stop();

    // Read before RestoreStage undoes the volley, or the difference would be lost.
    m_cost.brickHits = hitPoints - HitPointsLeft();
    m_cost.newTextures = Atlas::TextureCount() - textures;
    m_game->RestoreStage();
    if (Ingame::m_state != GAME_STATE::READY) throw PlayFailure("the volley cannot be undone");
    return m_cost;
}

// A frame begins with its steps, so their time runs from its start to the end of the last one.
void GameVolley::RunFrame() {
    // With both set to the start, a frame without a step adds no step time. If the last step ends
    // 2 ms after the start and the drawing 5 ms after it, the frame adds 2 ms and 5 ms.
    const double start = m_lastStepEnd = CpuSeconds();
    m_play.RunFrame();
    {
        const Physics::BetweenSteps smoothMotion;
        m_cost.mostDrawCalls = std::max(m_cost.mostDrawCalls, static_cast<int>(m_renderer.Render().batches.size()));
    }
    m_cost.frameTime += CpuSeconds() - start;
    m_cost.stepTime += m_lastStepEnd - start;
    ++m_cost.frames;
    Atlas::TakeUploads();
}

Routine GameVolley::WatchSteps() {
    while (true) {
        co_await FixedStep();
        const int flying = static_cast<int>(m_game->Balls().FlyingBalls().size());
        ++m_cost.steps;
        m_cost.ballSteps += flying;
        m_cost.mostFlying = std::max(m_cost.mostFlying, flying);
        // Each step overwrites this, so the last one of the frame remains.
        m_lastStepEnd = CpuSeconds();
    }
}
