#pragma once

#include "engine/scene/Scenes.h"
#include "shell/scenes/SceneGame.h"
#include "stage/balls/GameBallManager.h"
#include "stage/board/GameBrickManager.h"
#include "stage/flow/GameManager.h"
#include "support/GameTest.h"
#include "util/JsonHelper.h"

/// A test that plays a level in the real game scene.
class StageTest : public LoadedGameTest {
protected:
    /// A plain level without hints, tutorials or a free booster.
    static constexpr int kPlainLevel = 2;

    /// Puts that level into play on its shipped map, and returns as its intro begins.
    void Enter(int level) {
        Controller::Ingame::SetLevel(level);
        if (!Controller::Ingame::InitData()) throw std::runtime_error("The level cannot be prepared");
        if (m_beforeScene) m_beforeScene();
        UI().CloseAllPopup();
        GoTo<SceneGame>();
        m_game = Scenes::Find<GameManager>();
        if (!m_game) throw std::runtime_error("The game scene cannot be built");
    }

    /// The same, and returns when the player may shoot.
    void Play(int level) {
        Enter(level);
        if (!Reaches(GAME_STATE::READY)) throw std::runtime_error("The level does not get ready");
    }

    /// Plays the level on this map in place of its own.
    void Play(const TableMap& map, int level = kPlainLevel) {
        WriteLevelMap(level, Util::JsonHelper::SerializeObject(map));
        Play(level);
    }

    /// Runs until the state is `state` at the end of a frame.
    [[nodiscard]] bool Reaches(GAME_STATE state, double seconds = 60) {
        return RunUntil([state] { return State() == state; }, seconds);
    }

    /// Moves the finger at a point of the world, and runs a frame.
    void Touch(Input::Touch::Kind kind, Vec2 point) {
        Input::Feed({kind, Screen::FromWorld(point)});
        RunFrames();
    }

    /// Shoots by touch, towards a point of the world.
    void ShootAt(Vec2 point) {
        Touch(Input::Touch::Kind::Press, Vec2(0));
        Touch(Input::Touch::Kind::Release, point);
    }

    /// 90 is straight up.
    void Shoot(float degrees) { ShootAt(Vec2(Balls().GetStartBallPosi()) + DirectionAt(degrees)); }

    static GAME_STATE State() { return Data::Ingame::m_state; }
    GameBallManager& Balls() const { return m_game->Balls(); }
    GameBrickManager& Bricks() const { return m_game->Bricks(); }

    /// Stands for the ready screen: it runs after the level has been prepared.
    Action m_beforeScene;
    GameManager* m_game = nullptr;
};
