#pragma once

#include <boost/describe/enum.hpp>

/// The boosters. Equals the `index` of the booster table.
BOOST_DEFINE_ENUM_CLASS(ITEM_TYPE, REDUCE_HP, ADD_BALL, REMOVE_LASTLINE, GUADIAN_BRICK)

/// Whether the level in play gives its booster away: no more, for a counted use, or without limit.
BOOST_DEFINE_ENUM_CLASS(FREE_ITEM_STATE, NOT_FREE, ENABLE_FREE, INFINITE_FREE)
