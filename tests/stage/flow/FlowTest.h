#pragma once

#include "data/board/BrickKinds.h"
#include "data/views/ItemData.h"
#include "stage/balls/GameBallItem.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/TestMap.h"
#include "support/StageTest.h"

/// A stage on a board of 11 columns, whose launcher starts below column 5. It keeps a list of the states that are set.
class FlowTest : public StageTest {
protected:
    using enum GAME_STATE;
    using BrickEvent = BRICK_EVENT_TYPE;

    static constexpr int kTough = 9999;

    /// One tough brick, low in a corner: the board is never clear, and moves one row a round.
    static TestMap Map(int columns = 11) { return TestMap(columns).Brick(0, 6, kTough); }

    /// How many rounds have moved that brick.
    static int RowsDropped() {
        int row = 6;
        while (row >= 0 && !BoardTiles::BrickAt(0, row)) --row;
        return 6 - row;
    }

    int TimesSet(GAME_STATE state) const { return static_cast<int>(std::ranges::count(m_states, state)); }
    std::string CountLabel() const { return TextOf(Balls(), "m_textBallCount"); }
    size_t Flying() const { return Balls().FlyingBalls().size(); }
    float LauncherX() const { return Balls().GetStartBallPosi().x; }
    bool IsShown(std::string_view field) const { return NodeOf(*m_game, field).IsActive(); }
    static ItemData& Item(ITEM_TYPE type) { return *Data::Item::GetItemData(type); }

    /// Breaks the brick in that cell as a missile would.
    void Break(int x, int y) { Bricks().ExplosionBrick(*BoardTiles::BrickAt(x, y), /*isEnableSFX=*/false); }

    /// A shot that is recalled at once.
    void WasteShot() {
        Shoot(90);
        m_game->RetrieveBall();
    }

    std::vector<GAME_STATE> m_states;

private:
    Subscription m_watch =
        Controller::Ingame::m_eventChangeGameState.Subscribe([this] { m_states.push_back(State()); });
};
