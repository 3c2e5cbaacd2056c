#pragma once

#include <string>

#include <gtest/gtest.h>

class Node;

/// Whether the grid, the views below `stage`, the column queues and the mission list tell the same story.
testing::AssertionResult BoardAgrees(const Node& stage);
/// All that an undo must give back, a line for each tile.
std::string DescribeBoard();
