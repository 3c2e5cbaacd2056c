/*
 * Lays out the map's JSON by hand and leaves the bricks, buffs and room to the serializer.
 */
#include "levels/generate/MapFile.h"

#include <fmt/core.h>

#include "util/JsonHelper.h"

using Util::JsonHelper::SerializeObject;

std::string MapFile::Text(const TableMap& map) {
    std::string bricks;
    for (size_t i = 0; i < map.br.size(); ++i) {
        if (i > 0) bricks += ',';
        // Only neighbours in the list are compared, so a row stays on one line only if its bricks
        // are listed together.
        if (i == 0 || map.br[i].y != map.br[i - 1].y) bricks += '\n';
        bricks += SerializeObject(map.br[i]);
    }
    return fmt::format("{{\"l\":{},\"h\":{},\"w\":{},\n\"br\":[{}],\n\"bu\":{},\n\"em\":{}}}\n", map.l, map.h, map.w,
                       bricks, SerializeObject(map.bu), SerializeObject(map.em));
}
