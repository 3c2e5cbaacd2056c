/*
 * Builds up level entries through calls that return the map itself and so can be chained, then
 * copies its width, starting rows and events into the game's global state and passes the whole map
 * to the controller.
 */
#include "stage/board/TestMap.h"

#include <algorithm>

#include "data/board/Board.h"
#include "data/controllers/IngameController.h"

namespace Ingame = Data::Ingame;

TestMap::TestMap(int columns, int rows) {
    w = columns;
    h = rows;
}

TestMap& TestMap::Brick(int x, int y, int hp, BRICK_EVENT_TYPE event) {
    br.push_back({.x = x, .y = y, .hp = hp, .w = 1, .h = 1, .e = event});
    return *this;
}

TestMap& TestMap::Shape(int x, int y, int hp, BRICK_SHAPE shape, IVec2 cells) {
    br.push_back({.x = x, .y = y, .hp = hp, .w = cells.x, .h = cells.y, .t = shape, .e = BRICK_EVENT_TYPE::NONE});
    return *this;
}

TestMap& TestMap::Buff(int x, int y, BUFF_TYPE type) {
    bu.push_back({x, y, type});
    return *this;
}

TestMap& TestMap::Fill(int hp) {
    for (int x = 0; x < w; ++x) {
        // The rows stop at those of the starting board, not at h, so nothing is added above them.
        // Both lists are searched, which lets bricks and buffs that were added before this call
        // keep their cells.
        for (int y = 0; y < Board::RowsFor(w); ++y) {
            const auto isHere = [&](const auto& entry) { return entry.x == x && entry.y == y; };
            if (std::ranges::none_of(br, isHere) && std::ranges::none_of(bu, isHere)) Brick(x, y, hp);
        }
    }
    return *this;
}

void TestMap::Prepare() const {
    Ingame::mapX = w;
    Ingame::mapY = Board::RowsFor(w);
    Ingame::eventMapInfo = em;
    Controller::Ingame::SetBlockData(*this);
}
