#pragma once

#include "data/board/Board.h"
#include "data/board/BrickKinds.h"
#include "data/views/BrickData.h"
#include "data/views/IngameData.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "stage/effects/GameEffectManager.h"
#include "support/GameDataTest.h"

/// A test with the effect manager over an empty board of eleven columns.
class EffectsTest : public GameDataTest {
protected:
    /// A move or a tween may end this much after its time, for each that it is chained to.
    static constexpr double kFrameSlack = 2.1 / 60;

    EffectsTest() { SetColumns(11); }

    void SetColumns(int columns) {
        Data::Ingame::mapX = columns;
        Data::Ingame::mapY = Board::RowsFor(columns);
        m_effects.Init();
    }

    static std::shared_ptr<BaseBrickData> BrickAt(int x, int y, BRICK_SHAPE shape = BRICK_SHAPE::square) {
        auto brick = BaseBrickData::GetBrickData(*Data::Brick::GetBrickData(shape), {.t = shape});
        brick->posiX = x;
        brick->posiY = y;
        return brick;
    }

    template <class Effect>
    std::vector<Effect*> All() const {
        return m_effects.GetNode().GetAll<Effect>();
    }

    Node& Part(std::string_view name) const { return *m_effects.GetNode().Find(name); }

    /// The scaled seconds until `condition` holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil(condition));
        return Time::Now() - start;
    }

    GameEffectManager& m_effects = *Instantiate<GameEffectManager>();
};
