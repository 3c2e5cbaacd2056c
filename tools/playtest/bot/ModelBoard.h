#pragma once

#include <span>
#include <vector>

#include "data/board/TableMap.h"
#include "engine/core/Random.h"
#include "playtest/bot/ModelTile.h"

/// A level in play, as a value that can be copied and played on in microseconds: the game's rules without its nodes,
/// physics or delays. It needs the brick table to be loaded, and is then safe to use on any thread.
class ModelBoard {
public:
    /// A rescue counts as cleared once its groups have been fired in the winning order, and as lost by any other.
    enum class Verdict { Open, Cleared, Lost };
    static constexpr int kNoTile = -1;

    /// The start of level `map.l`, for a player with the first ball and the extra balls earned by then.
    /// `wins` is the order of groups that wins its rescue room.
    ModelBoard(const TableMap& map, MISSION_TYPE mission, std::vector<int> wins = {});
    /// The level that the game is playing, between two volleys.
    static ModelBoard InPlay(std::vector<int> wins);

    int Columns() const { return m_size.x; }
    int Rows() const { return m_size.y; }
    const TableEventMapInfo& Room() const { return m_room; }
    const std::vector<ModelTile>& Tiles() const { return m_tiles; }
    /// The index of the tile that covers the cell; none off the board.
    int At(IVec2 cell) const { return Contains(cell) ? m_grid[cell.y * m_size.x + cell.x] : kNoTile; }

    Verdict GetVerdict() const { return m_verdict; }
    int Score() const { return m_score; }
    /// Of all the bricks still to be broken.
    int HitPointsLeft() const;
    int GroupsFired() const { return m_groupsFired; }
    /// The group to fire next, or 0.
    int WantedGroup() const { return m_groupsFired < std::ssize(m_wins) ? m_wins[m_groupsFired] : 0; }

    /// A ball has met that tile.
    void Touch(int index);
    /// A key, an event brick or the last brick has called the balls home.
    bool IsRecalled() const { return m_isRecalled; }
    /// Spent buffs go, and the board sinks. Gives the number of steps that it took.
    int EndRound();

    int m_balls = 0;
    float m_launcherX = 0;
    /// For missiles, lightning, new lasers and the buffs that scatter balls.
    RandomGenerator m_random;

private:
    ModelBoard(int columns, int mapRows, MISSION_TYPE mission, const TableEventMapInfo& room, std::vector<int> wins);

    bool Contains(IVec2 cell) const { return cell.x >= 0 && cell.x < m_size.x && cell.y >= 0 && cell.y < m_size.y; }
    bool IsFree(IVec2 cell) const { return Contains(cell) && At(cell) == kNoTile; }
    int Add(const GameTileData& record);
    void Enqueue(int index);
    void Put(int index, IVec2 cell);
    void Cover(const ModelTile& tile, int index);
    void Remove(ModelTile& tile);

    int NextInQueue(int x) const;
    bool MayEnter(IVec2 cell) const;
    void FillRow(int y);
    bool MaySink(const ModelTile& tile) const;
    bool Sink();
    void FinishStep();
    bool HasTileInRows(int first, int last) const;

    // ---- Hits and what they set off (ModelBoardHits.cpp)

    void Hit(int index);
    void Break(int index);
    void SetOff(const ModelTile& brick);
    void Fire(int group);
    void TouchBuff(int index);
    template <class Act>
    void Sweep(IVec2 from, std::span<const IVec2> ways, int reach, Act act);
    std::vector<int> RandomTargets(int count);
    void StrikeLightning();
    void ScatterLasers();

    IVec2 m_size;
    int m_mapRows;
    MISSION_TYPE m_mission;
    TableEventMapInfo m_room;
    std::vector<int> m_wins;

    std::vector<ModelTile> m_tiles;
    // Indices of tiles, row after row: the board, and the whole map.
    std::vector<int> m_grid;
    std::vector<int> m_queues;
    /// For each column, the row of the map that enters next.
    std::vector<int> m_nextRow;

    Verdict m_verdict = Verdict::Open;
    int m_bricksLeft = 0;
    int m_groupsFired = 0;
    int m_score = 0;
    int m_combo = 0;
    bool m_isRecalled = false;
    std::vector<int> m_lightningTargets;
};
