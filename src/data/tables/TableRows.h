#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "data/enums/BoardEnums.h"
#include "data/enums/ItemEnums.h"
#include "data/enums/TableEnums.h"

// The rows of the design tables. A field is named like its column.

/// Something that pays `reward` coins for every `complete` times it is done.
struct TableAchievement {
    int index = 0;
    ACHIEVEMENT_REPREAT_TYPE type{};
    int complete = 0;
    int reward = 0;
    std::string translate;
};
BOOST_DESCRIBE_STRUCT(TableAchievement, (), (index, type, complete, reward, translate))

/// An achievement of the game-services platform, unlocked by the first clear of `level`.
struct TableAchievementGameService {
    int index = 0;
    std::string ios_id;
    std::string aos_id;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(TableAchievementGameService, (), (index, ios_id, aos_id, level))

/// A ball skin: its size from 1 to 3, the balls it adds to a shot, the level that unlocks it and its price in coins.
struct TableBall {
    int index = 0;
    int size = 0;
    int optionball_count = 0;
    int require_level = 0;
    int require_gemstone = 0;
};
BOOST_DESCRIBE_STRUCT(TableBall, (), (index, size, optionball_count, require_level, require_gemstone))

/// A kind of brick. With `rotation` it has four outlines, without it one.
struct TableBrick {
    int index = 0;
    std::string name;
    bool breachable = false;
    bool movedown = false;
    bool color_exchange = false;
    bool rotation = false;
};
BOOST_DESCRIBE_STRUCT(TableBrick, (), (index, name, breachable, movedown, color_exchange, rotation))

/// One corner of a brick's outline, in world units from its centre. The corners come in order.
struct TableBrickShape {
    BRICK_SHAPE type{};
    BRICK_ROTATION_TYPE rotation{};
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(TableBrickShape, (), (type, rotation, x, y))

/// Where a brick's number sits, in world units from its centre.
struct TableBrickHpPosi {
    BRICK_SHAPE type{};
    BRICK_ROTATION_TYPE rotation{};
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(TableBrickHpPosi, (), (type, rotation, x, y))

/// A pack of cash sold for coins. `bonus` is only shown on its label.
struct TableCashShop {
    int index = 0;
    int cash = 0;
    int price = 0;
    int bonus = 0;
};
BOOST_DESCRIBE_STRUCT(TableCashShop, (), (index, cash, price, bonus))

/// The coins for one day of the daily bonus.
struct TableDailyBonus {
    int index = 0;
    int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(TableDailyBonus, (), (index, reward_count))

/// A goal of a star-collecting event.
struct TableEvent {
    int index = 0;
    int star = 0;
    int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(TableEvent, (), (index, star, reward_count))

/// What an event adds to a product.
struct TableEventReward {
    int index = 0;
    int inappIndex = 0;
    int multiple = 0;
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(TableEventReward, (), (index, inappIndex, multiple, reward))

/// A booster given away in a level: once when `count` is 1, otherwise without limit.
struct TableFreeItem {
    int index = 0;
    int level = 0;
    ITEM_TYPE type{};
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(TableFreeItem, (), (index, level, type, count))

/// A product. The first booster slot whose item is -1 ends the list.
struct TableInapp {
    int index = 0;
    std::string name;
    int coin = 0;
    int cash = 0;
    std::string id;
    int item1 = 0;
    int item1Count = 0;
    int item2 = 0;
    int item2Count = 0;
    int item3 = 0;
    int item3Count = 0;
    int item4 = 0;
    int item4Count = 0;
};
BOOST_DESCRIBE_STRUCT(TableInapp, (),
                      (index, name, coin, cash, id, item1, item1Count, item2, item2Count, item3, item3Count, item4,
                       item4Count))

/// A booster: the keys of its texts, a new player's stock and its price in coins.
struct TableItem {
    int index = 0;
    std::string name;
    int count = 0;
    int price = 0;
    std::string explain;
};
BOOST_DESCRIBE_STRUCT(TableItem, (), (index, name, count, price, explain))

/// A bundle of one booster.
struct TableShopItem {
    int index = 0;
    int item_index = 0;
    int item_count = 0;
    int require_gemstone = 0;
    int discount_rate = 0;
};
BOOST_DESCRIBE_STRUCT(TableShopItem, (), (index, item_index, item_count, require_gemstone, discount_rate))

/// A level's goal, and what its first clear pays.
struct TableLevel {
    int level = 0;
    MISSION_TYPE mission{};
    int coin = 0;
    int cash = 0;
};
BOOST_DESCRIBE_STRUCT(TableLevel, (), (level, mission, coin, cash))

/// A segment of a lucky wheel, with its chance in percent.
struct TableLuckyWheel {
    int index = 0;
    REWARD_TYPE type{};
    int count = 0;
    int probability = 0;
};
BOOST_DESCRIBE_STRUCT(TableLuckyWheel, (), (index, type, count, probability))

/// A step of the parade and the coins it pays.
struct TableParade {
    int index = 0;
    PURCHASE_TYPE type{};
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(TableParade, (), (index, type, reward))

/// A step of a pass, claimable once `level` is cleared.
struct TablePass {
    int index = 0;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(TablePass, (), (index, level))

/// A place to decorate and what finishing it pays. `name` is the table of its decorations.
struct TablePlace {
    int index = 0;
    std::string name;
    std::string place_key;
    int coin = 0;
    int cash = 0;
};
BOOST_DESCRIBE_STRUCT(TablePlace, (), (index, name, place_key, coin, cash))

/// A decoration and its price in cash.
struct TablePlaceItem {
    int index = 0;
    std::string name_key;
    int price = 0;
};
BOOST_DESCRIBE_STRUCT(TablePlaceItem, (), (index, name_key, price))

/// The coins paid for `complete_time` minutes of play.
struct TablePlayTime {
    int index = 0;
    int complete_time = 0;
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(TablePlayTime, (), (index, complete_time, reward))

/// What a present may hold.
struct TablePresentReward {
    int index = 0;
    REWARD_TYPE type{};
    int reward = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(TablePresentReward, (), (index, type, reward, count))

/// An extra for clearing levels.
struct TableClearReward {
    int index = 0;
    REWARD_TYPE reward_type{};
    int reward_item = 0;
    int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(TableClearReward, (), (index, reward_type, reward_item, reward_count))

/// What a random box may hold, with its weight.
struct TableRandomBox {
    RANDOM_BOX_TYPE boxIndex{};
    REWARD_TYPE type{};
    int rewardIndex = 0;
    int count = 0;
    int probability = 0;
};
BOOST_DESCRIBE_STRUCT(TableRandomBox, (), (boxIndex, type, rewardIndex, count, probability))

/// The coins of one of the day's gifts.
struct TableDailyFreeReward {
    int index = 0;
    int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(TableDailyFreeReward, (), (index, reward_count))

/// An offer of the coin shop. `reward` is the coins for an advertisement, or a product's INAPP_TYPE.
struct TableShop {
    int index = 0;
    SHOP_ITEM_TYPE type{};
    PURCHASE_TYPE purchase{};
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(TableShop, (), (index, type, purchase, reward))

/// A spy. `name` ends the names of its animations, and `open` is the level that unlocks it, or 0 for an owned one.
struct TableSpy {
    int index = 0;
    GENDER gender{};
    std::string name;
    int open = 0;
};
BOOST_DESCRIBE_STRUCT(TableSpy, (), (index, gender, name, open))
