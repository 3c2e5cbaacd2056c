#pragma once

#include <string_view>

#include "data/enums/BoardEnums.h"

/// What stands in one cell of a sketch.
struct Tile {
    bool operator==(const Tile&) const = default;

    bool IsEmpty() const { return !isBrick && buff == BUFF_TYPE::NONE; }
    /// A single square brick that does nothing.
    bool IsPlain() const;
    /// A brick that stays where it is while the board sinks.
    bool IsAnchored() const;
    /// A brick that fires a group of the rescue room.
    bool IsEventBrick() const { return shape >= BRICK_SHAPE::event_1 && shape <= BRICK_SHAPE::event_3; }

    /// This tile, changed by a word of the stock: a colour, shape, rotation, event or buff by its name in
    /// BoardEnums.h, "dynamite", "big", "rounded" or a toughness. Throws for any other.
    Tile With(std::string_view word) const;
    Tile Mirrored() const;

    bool isBrick = false;
    BRICK_SHAPE shape = BRICK_SHAPE::square;
    BRICK_COLOR_TYPE color{};
    BRICK_ROTATION_TYPE rotation{};
    BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE;
    BUFF_TYPE buff = BUFF_TYPE::NONE;
    /// Its hit points, before the level's are scaled.
    float toughness = 1;
    /// A rectangle of equal tiles makes one brick.
    bool isBig = false;
    /// Takes the shape that smooths the outline, in `Sketch::RoundCorners`.
    bool isRounded = false;
};
