// The key `board`: the bricks and buffs on the grid, row after row.

#include <boost/describe/enum_to_string.hpp>
#include <nlohmann/json.hpp>

#include "playtest/Script.h"
#include "stage/board/BoardTiles.h"

namespace {

// Gives compact JSON as text, which `expect` and `remember` compare letter by letter. That is why
// the order must be steady: the tiles go by rows, and ordered_json keeps the fields as they were
// added.
const Key kBoard("board", [](const std::string&) {
    using boost::describe::enum_to_string;
    auto tiles = nlohmann::ordered_json::array();
    for (const auto& tile : BoardTiles::In(BoardCells::ByRows())) {
        nlohmann::ordered_json entry{{"x", tile->posiX}, {"y", tile->posiY}};
        if (const auto* brick = tile->As<BaseBrickData>()) {
            entry["kind"] = enum_to_string(brick->type, "");
            entry["hp"] = brick->hp;
        } else if (const auto* buff = tile->As<GameBuffData>()) {
            entry["kind"] = enum_to_string(buff->type, "");
        } else {
            // Tiles that are neither brick nor buff are left out.
            continue;
        }
        tiles.push_back(std::move(entry));
    }
    return tiles.dump();
});

}  // namespace
