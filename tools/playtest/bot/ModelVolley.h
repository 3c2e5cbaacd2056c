#pragma once

#include <vector>

#include "playtest/bot/ModelBoard.h"

/// One volley on a model board. Instead of stepping the balls, it goes from one contact to the next in their order.
class ModelVolley {
public:
    /// The players call their balls home after this long.
    static constexpr float kLongestSeconds = 25;

    /// Shoots at that angle (90 is up) and gives the seconds that the volley took. The round is not ended.
    static float Shoot(ModelBoard& board, float degrees);

private:
    // What a ball may meet besides a tile.
    static constexpr int kWall = -1;
    static constexpr int kRoom = -2;
    static constexpr int kFloor = -3;

    /// A ball at its next contact. All balls have the same speed, so the way that one has flown serves as the clock.
    struct Ball {
        float clock;
        Vec2 position;
        Vec2 direction;
        int obstacle = kWall;
        Vec2 normal{0};
        /// A bit for each gate that it has been through.
        int gatesUsed = 0;
    };

    explicit ModelVolley(ModelBoard& board);

    float Run(Vec2 direction);
    void Advance(Ball& ball) const;
    Outline::Touch CastAtFrame(Ball& ball) const;
    void CastAtTiles(Ball& ball, int left, Outline::Touch& nearest) const;
    /// False when that ends the ball's flight.
    bool Meet(Ball& ball);
    bool MeetBrick(Ball& ball);
    void MeetBuff(Ball& ball);
    void Land(const Ball& ball);

    ModelBoard& m_board;
    /// Where the centre of a ball can be.
    Rect m_field;
    Vec2 m_roomCenter;
    Outline m_room;
    bool m_hasLanded = false;
};
