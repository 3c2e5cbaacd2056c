#pragma once

#include "data/board/GameTileData.h"
#include "data/enums/BoardEnums.h"
#include "data/views/ConstData.h"
#include "playtest/bot/Outline.h"

/// A brick or a buff of the model, as a plain value. Lengths are those of a board of the standard width, from its lower
/// left corner.
struct ModelTile {
    enum class Place { Queued, OnBoard, Gone };

    /// The first ball's.
    static constexpr float kBallRadius = ConstData::ballMediumRadius / 100;

    /// `record` is a brick or a buff.
    explicit ModelTile(const GameTileData& record);

    bool IsBuff() const { return buff != BUFF_TYPE::NONE; }
    bool IsToBeBroken() const { return place != Place::Gone && !IsBuff() && shape != BRICK_SHAPE::unbreakable; }
    bool TakesDamage() const { return place == Place::OnBoard && !IsBuff() && !isShielded; }
    /// Balls pass through it unnoticed.
    bool IsFaded() const { return shape == BRICK_SHAPE::transparency && isShielded; }
    /// The rescue group that it fires, or 0.
    int Group() const;
    Vec2 Center() const { return (Vec2(cell) + Vec2(size) / 2.f) * ConstData::blockGap; }

    Place place = Place::Queued;
    /// Its lower left cell: in the map while it is queued, then on the board.
    IVec2 cell;
    IVec2 size{1};
    int hp = 0;
    BUFF_TYPE buff = BUFF_TYPE::NONE;
    BRICK_SHAPE shape = BRICK_SHAPE::square;
    BRICK_ROTATION_TYPE rotation{};
    BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE;
    /// Unbreakable, locked, shut or faded.
    bool isShielded = false;
    bool sinks = true;
    /// A buff that goes at the end of this round.
    bool isSpent = false;
    Outline outline;
};
