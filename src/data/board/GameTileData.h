#pragma once

#include <memory>
#include <vector>

/// Whatever a cell of the board can hold. Tiles are always owned by `shared_ptr`, since the ready screen builds the
/// next board while the views of the last one are still alive.
struct GameTileData : std::enable_shared_from_this<GameTileData> {
    GameTileData(int mapColumn, int mapRow) : x(mapColumn), y(mapRow) {}
    GameTileData(const GameTileData&) = default;
    virtual ~GameTileData() = default;

    /// This tile as that kind, or nothing when it is another.
    template <class Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(this);
    }
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }
    /// The same, as one more owner.
    template <class Kind>
    std::shared_ptr<Kind> Share() {
        return std::dynamic_pointer_cast<Kind>(shared_from_this());
    }

    /// Its cell in the level's map.
    int x;
    int y;
    /// Its cell on the board now.
    int posiX = 0;
    int posiY = 0;
};

/// One column of the level's map, from the bottom up, as a queue of tiles that enter the board.
struct GameLineTileData {
    explicit GameLineTileData(int rows) : arrayTiles(rows) {}

    /// The next place to enter.
    int current = 0;
    /// An empty place holds nothing.
    std::vector<std::shared_ptr<GameTileData>> arrayTiles;
};
