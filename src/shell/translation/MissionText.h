#pragma once

#include <string_view>

#include "data/enums/BoardEnums.h"

/// The key of the text that tells a level's goal; empty for an unknown one.
constexpr std::string_view GetStrMission(MISSION_TYPE mission) {
    switch (mission) {
        case MISSION_TYPE::BRICK: return "Normal302";
        case MISSION_TYPE::TREASURE: return "Normal305";
        case MISSION_TYPE::MONSTER: return "Normal306";
        case MISSION_TYPE::DYNAMITE: return "Normal303";
        case MISSION_TYPE::GIRL: return "Normal304";
    }
    return {};
}
