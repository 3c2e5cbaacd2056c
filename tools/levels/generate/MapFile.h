#pragma once

#include <string>

#include "data/board/TableMap.h"

namespace MapFile {

/// Compact JSON with one row of bricks to a line, so that a changed level shows where it has changed.
std::string Text(const TableMap& map);

}  // namespace MapFile
