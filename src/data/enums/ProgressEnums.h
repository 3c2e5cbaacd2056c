#pragma once

#include <boost/describe/enum.hpp>

// What the player works towards, and how far they are. Saves and tables store the numbers, so the order is fixed.

/// A level is locked, playable or cleared; a decoration hidden, for sale or bought; a place likewise.
BOOST_DEFINE_ENUM_CLASS(LOCK_STATE, CLOSE, OPEN, COMPLETE)

/// Not yet earned, claimable, or taken.
BOOST_DEFINE_ENUM_CLASS(REWARD_STATE, WAIT, ENABLE_REWARD, COMPLETE)

/// Locked, for sale, or owned.
BOOST_DEFINE_ENUM_CLASS(BALL_STATE, CLOSE, OPEN, GET)

/// Equals the `index` of the achievement table.
BOOST_DEFINE_ENUM_CLASS(ACHIEVEMENT_TYPE, LEVEL_CLEAR, USE_ITEM, VISIT_SHOP, SHOW_ADS, USE_SPLASH, INAPP_PURCHASE)

/// Equals the `index` of the product table.
BOOST_DEFINE_ENUM_CLASS(INAPP_TYPE, COIN_1000, COIN_12000, COIN_39000, PACKAGE_CASH, PACKAGE_ITEM, PACKAGE_CASH_BIG,
                        COIN_PIG, REMOVE_ADS, PACKAGE_BALL, PASS_COIN, PASS_CASH, PARADE_GOLD)

/// Equals the `index` of the place table.
enum class PLACE_TYPE { NONE = -1, CITY, PARTY, PARK, BEACH, HARBOR, SPACE, GALLERY, FACEMT, JURASSIC, SOCCER };
BOOST_DESCRIBE_ENUM(PLACE_TYPE, NONE, CITY, PARTY, PARK, BEACH, HARBOR, SPACE, GALLERY, FACEMT, JURASSIC, SOCCER)
