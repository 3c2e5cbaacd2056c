#pragma once

#include "data/enums/BoardEnums.h"

/// The balls that a buff gives: none, unless it is an add-ball buff.
constexpr int BallsOf(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::ADD_BALL_1: return 1;
        case BUFF_TYPE::ADD_BALL_2: return 2;
        case BUFF_TYPE::ADD_BALL_3: return 3;
        case BUFF_TYPE::ADD_BALL_4: return 4;
        case BUFF_TYPE::ADD_BALL_5: return 5;
        default: return 0;
    }
}
