#pragma once

#include <boost/describe/enum.hpp>

/// Where the level in play stands.
BOOST_DEFINE_ENUM_CLASS(GAME_STATE, NONE, INIT, FISRT_EFFECT, FIRST, SHOT, NEXT_ROUND, WAIT_EVENT, CHECK, READY,
                        USE_ITEM, RETRY, DIE, CLEAR, Release)
