#pragma once

#include "bench/Volley.h"
#include "data/board/TableMap.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Routine.h"
#include "playtest/Play.h"

class GameManager;

/// The real game scene on a given board, drawn as far as the draw list. It throws a PlayFailure when it cannot play.
class GameVolley {
public:
    explicit GameVolley(const TableMap& map);

    /// Gives the player that many balls, and tells what a shot at that angle would be.
    Volley Aim(int balls, float degrees);
    /// Shoots as aimed, runs frames until every ball has landed, and undoes the volley.
    VolleyCost Run();

private:
    void RunFrame();
    Routine WatchSteps();

    TemporaryFolder m_profile;
    Play m_play;
    SceneRenderer m_renderer;
    GameManager* m_game = nullptr;
    Vec3 m_target{0};
    VolleyCost m_cost;
    double m_lastStepEnd = 0;
};
