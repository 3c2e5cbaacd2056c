#pragma once

struct BaseBrickData;

/// How tiles enter the grid from the column queues and sink towards the fail line.
///
/// A multi-cell brick enters a row at a time, in all of its columns at once: those that are ready wait for the others.
/// Its upper rows may still be queued while it moves or breaks.
namespace BoardDescent {

/// Gives every empty cell of the row the next place of its column's queue.
void SetBlockData(int y);
/// Moves every tile that can go one row down; false when none could.
bool MoveDownBlockData();
bool IsEnableMoveDown(const BaseBrickData& brick);
/// Whether bricks must keep out of the cell, which lies on the rescue map or along its top or right side.
bool IsEventMapArea(int x, int y);

}  // namespace BoardDescent
