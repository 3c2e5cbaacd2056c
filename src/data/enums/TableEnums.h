#pragma once

#include <boost/describe/enum.hpp>

// The choices in the design tables' columns. The tables store their numbers, so the order is fixed.

/// REPEAT pays every time the count grows by the goal, DAILY once a day.
BOOST_DEFINE_ENUM_CLASS(ACHIEVEMENT_REPREAT_TYPE, REPEAT, DAILY)

BOOST_DEFINE_ENUM_CLASS(REWARD_TYPE, ITEM, COIN, BALL, CASH)

/// How an offer is paid: not at all, by watching an advertisement, or as a product.
BOOST_DEFINE_ENUM_CLASS(PURCHASE_TYPE, FREE, ADS, INAPP)

BOOST_DEFINE_ENUM_CLASS(SHOP_ITEM_TYPE, PACKAGE, COIN)

BOOST_DEFINE_ENUM_CLASS(GENDER, FEMALE, MALE)

BOOST_DEFINE_ENUM_CLASS(RANDOM_BOX_TYPE, NONE, DAILY_FREE)
