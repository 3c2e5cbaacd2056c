#pragma once

#include <boost/describe/enum.hpp>

// What a board is made of. Level maps store the numbers, so the order is fixed.

/// The kind of a brick. Equals the `index` of the brick table.
BOOST_DEFINE_ENUM_CLASS(BRICK_SHAPE, square, triangle, regular_triangle, diamond, circle, open_and_close, unbreakable,
                        transparency, bomb, event_1, event_2, event_3, tele)

/// MAX only counts.
BOOST_DEFINE_ENUM_CLASS(BRICK_COLOR_TYPE, blue, green, lightgreen, mint, orange, pink, purple, red, yellow, MAX)

BOOST_DEFINE_ENUM_CLASS(BRICK_ROTATION_TYPE, ROTATION_0, ROTATION_90, ROTATION_180, ROTATION_270)

/// What a brick does when it breaks.
enum class BRICK_EVENT_TYPE {
    NONE = -1,
    bomb,
    bomb_left_right,
    bomb_up_down,
    bomb_4direction,
    missile,
    lightning,
    gift,
    gems,
    fix,
    laser,
    bomb_x,
    locks,
    key,
    event_a,
    event_b,
    event_c,
    saw_up,
    saw_right,
    saw_down,
    saw_left,
};
BOOST_DESCRIBE_ENUM(BRICK_EVENT_TYPE, NONE, bomb, bomb_left_right, bomb_up_down, bomb_4direction, missile, lightning,
                    gift, gems, fix, laser, bomb_x, locks, key, event_a, event_b, event_c, saw_up, saw_right, saw_down,
                    saw_left)

/// What a buff tile does to the balls that touch it.
enum class BUFF_TYPE {
    NONE = -1,
    ADD_BALL_1,
    ADD_BALL_2,
    LASER_UPDOWN,
    LASER_LEFTRIGHT,
    LASER_CROSS,
    LASER_X,
    RANDOM_90,
    RANDOM_360,
    LASER_CIRCLE,
    MOVING_BAR,
    SPLASH_ENERGY,
    ADD_BALL_3,
    ADD_BALL_4,
    ADD_BALL_5,
    GATE_01_ENTER,
    GATE_01_EXIT,
    GATE_02_ENTER,
    GATE_02_EXIT,
    GATE_03_ENTER,
    GATE_03_EXIT,
};
BOOST_DESCRIBE_ENUM(BUFF_TYPE, NONE, ADD_BALL_1, ADD_BALL_2, LASER_UPDOWN, LASER_LEFTRIGHT, LASER_CROSS, LASER_X,
                    RANDOM_90, RANDOM_360, LASER_CIRCLE, MOVING_BAR, SPLASH_ENERGY, ADD_BALL_3, ADD_BALL_4, ADD_BALL_5,
                    GATE_01_ENTER, GATE_01_EXIT, GATE_02_ENTER, GATE_02_EXIT, GATE_03_ENTER, GATE_03_EXIT)

/// A level's goal. BRICK and DYNAMITE are won by breaking every brick, the others in the rescue map.
BOOST_DEFINE_ENUM_CLASS(MISSION_TYPE, BRICK, TREASURE, MONSTER, DYNAMITE, GIRL)

/// The kind of a level's rescue map.
BOOST_DEFINE_ENUM_CLASS(EVENT_MAP_TYPE, NONE, BEAUTY, MONSTER, TREASURE)
