#pragma once

#include <string_view>
#include <vector>

#include "data/enums/ProgressEnums.h"
#include "data/tables/TableRows.h"

/// The design tables: the game's configuration, read once at start-up and never written. Rows keep their file order.
namespace Table {

/// Loads every table. At the first that is missing or broken it logs one line naming it and gives false; the game
/// cannot start then.
[[nodiscard]] bool LoadData();
/// The same for the tables of one holder, such as "Brick".
[[nodiscard]] bool LoadData(std::string_view holder);

namespace Achievement {
inline std::vector<TableAchievement> tableAchievements;
inline std::vector<TableAchievementGameService> tableAchievementGameServices;
}  // namespace Achievement

namespace Ball {
inline std::vector<TableBall> tableBalls;
}

namespace Brick {
inline std::vector<TableBrick> tableBricks;
inline std::vector<TableBrickShape> tableBrickShape;
inline std::vector<TableBrickHpPosi> tableBrickHpPosi;
}  // namespace Brick

namespace CashShop {
inline std::vector<TableCashShop> tableCashShops;
}

namespace DailyBonus {
inline std::vector<TableDailyBonus> dailyBonus;
}

namespace Event {
inline std::vector<TableEvent> tableEvents;
inline std::vector<TableEventReward> tableEventRewards;
}  // namespace Event

namespace FreeItem {
inline std::vector<TableFreeItem> tableFreeItems;
}

namespace Inapp {
inline std::vector<TableInapp> tableInapp;

/// The product's row, or nothing.
const TableInapp* GetTableInapp(std::string_view id);
const TableInapp* GetTableInapp(INAPP_TYPE type);
}  // namespace Inapp

namespace Item {
inline std::vector<TableItem> tableItems;
inline std::vector<TableShopItem> tableShopItems;
}  // namespace Item

namespace Level {
inline std::vector<TableLevel> tableLevels;
}

namespace LuckyWheel {
inline std::vector<TableLuckyWheel> tableLuckyWheelFrees;
inline std::vector<TableLuckyWheel> tableLuckyWheelAds;
}  // namespace LuckyWheel

namespace Parade {
inline std::vector<TableParade> tableParades;
}

namespace Pass {
inline std::vector<TablePass> tableCoinPasses;
inline std::vector<TablePass> tableCashPasses;
}  // namespace Pass

namespace Place {
inline std::vector<TablePlace> tablePlaces;

/// Reads the decorations that a place row names. LoadData has made sure that they can be read.
std::vector<TablePlaceItem> GetTablePlaceItems(std::string_view fileName);
}  // namespace Place

namespace PlayTime {
inline std::vector<TablePlayTime> tablePlayTimes;
}

namespace Reward {
inline std::vector<TablePresentReward> tablePresentRewards;
inline std::vector<TableClearReward> tableClearRewards;
inline std::vector<TableRandomBox> tableRandomBoxes;
inline std::vector<TableDailyFreeReward> tableDailyFreeRewards;

/// Any present with equal chance, or nothing when there are none.
const TablePresentReward* GetRandomTablePresentReward();
/// The row at that position, or nothing.
const TableClearReward* GetClearReward(int index);
}  // namespace Reward

namespace Shop {
inline std::vector<TableShop> tableShops;
}

namespace Spy {
inline std::vector<TableSpy> tableSpies;
}

}  // namespace Table
