// The clips that the stage plays for what happens on the board, and how often it lets them be heard.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "stage/flow/FlowTest.h"

namespace {

using Request = std::function<void(int n)>;

class StageSounds : public FlowTest {
protected:
    int Heard(std::string_view clip) const {
        return static_cast<int>(std::ranges::count(m_played, "Sounds/" + std::string(clip)));
    }

    /// The n-th request hits the brick in the n-th cell, or in the last one.
    Request Hit(std::vector<IVec2> cells) {
        return [this, cells](int n) {
            const IVec2 cell = cells[std::min<size_t>(n, cells.size() - 1)];
            Bricks().OnCollisionBrick(*BoardTiles::BrickAt(cell.x, cell.y));
        };
    }

    Request Touch(IVec2 cell) {
        return [this, cell](int) {
            Bricks().OnCollisionBuff(*Data::Ingame::m_arrayTiles.Get<GameBuffData>(cell.x, cell.y));
        };
    }

    Request Boost(ITEM_TYPE type) {
        return [this, type](int) {
            Item(type).saveData->count = 1;
            m_game->UseItem(Item(type));
        };
    }

    std::vector<std::string> m_played;

private:
    Subscription m_ear =
        Audio::m_eventPlay.Subscribe([this](const AudioSource& source) { m_played.push_back(source.Clip()->Path()); });
};

TEST_F(StageSounds, EachEventIsHeardAndQuickRepeatsAreHeldBack) {
    using enum BUFF_TYPE;
    using enum ITEM_TYPE;
    using BrickEvent = BRICK_EVENT_TYPE;
    TestMap thirteenTiles = Map();
    for (int row = 3; row < 9; ++row) thirteenTiles.Brick(4, row, kTough).Brick(5, row, kTough);
    TestMap fourteenTiles = thirteenTiles;
    fourteenTiles.Buff(8, 8, LASER_UPDOWN);

    // With a guard, three requests come 0.6 guards apart: the second is held back, and the third, 1.2 guards after
    // the first, is heard. Two out of three tell the guard from one half as long or twice as long.
    const struct {
        std::string_view clip;
        TestMap map;
        Request request;
        double guard = 0;
        int heard = 1;
    } cases[] = {
        {"Boom",
         Map().Brick(1, 4, 1, BrickEvent::bomb).Brick(5, 4, 1, BrickEvent::bomb).Brick(9, 4, 1, BrickEvent::bomb),
         Hit({{1, 4}, {5, 4}, {9, 4}}), 0.05, 2},
        // An event brick breaks with a boom in place of the blast.
        {"Boom", Map().Shape(5, 4, 1, BRICK_SHAPE::event_1), Hit({{5, 4}})},
        {.clip = "BrickBlast", .map = Map().Shape(5, 4, 1, BRICK_SHAPE::event_1), .request = Hit({{5, 4}}), .heard = 0},
        {"BrickBlast", Map().Brick(1, 4, 1).Brick(5, 4, 1).Brick(9, 4, 1), Hit({{1, 4}, {5, 4}, {9, 4}}), 0.05, 2},
        // A big bomb goes off 0.3 s after it breaks.
        {"Dynamite",
         Map()
             .Shape(1, 4, 1, BRICK_SHAPE::bomb, {2, 2})
             .Shape(5, 4, 1, BRICK_SHAPE::bomb, {2, 2})
             .Shape(8, 4, 1, BRICK_SHAPE::bomb, {2, 2}),
         Hit({{1, 4}, {5, 4}, {8, 4}}), 0.05, 2},
        // The lightning brick strikes at each hit that it outlives.
        {"Lightning", Map().Brick(5, 4, 9, BrickEvent::lightning), Hit({{5, 4}}), 0.1, 2},
        {"BuffTouch", Map().Buff(5, 6, LASER_LEFTRIGHT), Touch({5, 6}), 0.1, 2},
        {"BuffTouch", Map().Brick(5, 9, kTough), Boost(REMOVE_LASTLINE)},
        // The bricks drop in at the start, and every seventh to land is heard.
        {.clip = "BrickDown", .map = thirteenTiles, .heard = 1},
        {.clip = "BrickDown", .map = fourteenTiles, .heard = 2},
        {"guardianBrick", Map(), Boost(GUADIAN_BRICK)},
        {"AddBallTouch", Map().Buff(5, 6, ADD_BALL_1), Touch({5, 6})},
        {"addBall50", Map(), Boost(ADD_BALL)},
        {"RemoveHp", Map(), Boost(REDUCE_HP)},
    };
    for (const auto& [clip, map, request, guard, heard] : cases) {
        SCOPED_TRACE(clip);
        m_played.clear();
        Play(map);
        for (int n = 0; request && n < (guard > 0 ? 3 : 1); ++n) {
            if (n > 0) RunSeconds(0.6 * guard);
            request(n);
        }
        RunSeconds(0.5);  // For the big bombs.
        EXPECT_EQ(Heard(clip), heard);
    }
}

}  // namespace
