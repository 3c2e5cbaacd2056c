#pragma once

#include <vector>

#include "data/board/TableMap.h"

/// The order of groups that wins the room, which its map notes under "wins". Empty for a level without a room.
std::vector<int> WinningOrder(const TableEventMapInfo& room);
