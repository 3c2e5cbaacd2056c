/*
 * Fills the global table vectors from resources through one list, kTables, which pairs each vector
 * with its holder and path. Both LoadData functions walk that list and stop at the first failure,
 * leaving the tables loaded before it in place. Loading a table again replaces its rows, so
 * pointers from the lookups below must not be kept across a load.
 */
#include "data/tables/Table.h"

#include <algorithm>
#include <functional>

#include "engine/core/Random.h"
#include "util/JsonHelper.h"

namespace Table {
namespace {

template <class Row>
std::optional<std::vector<Row>> ReadRows(std::string_view path) {
    return Util::JsonHelper::LoadResource<std::vector<Row>>("Table/" + std::string(path));
}

/// Ties a holder's field to the resource that fills it.
struct TableLoad {
    // The lambda holds a reference to the vector, so the field must outlive this object. The row
    // type is deduced here and hidden behind std::function, which lets tables of different types
    // share one array.
    template <class Row>
    TableLoad(std::string_view holderName, std::vector<Row>& field, std::string_view path)
        : holder(holderName), load([&field, path] {
              std::optional<std::vector<Row>> rows = ReadRows<Row>(path);
              // Rows move in only after a successful read, so a failed load keeps the earlier
              // ones.
              if (rows) field = std::move(*rows);
              return rows.has_value();
          }) {}

    std::string_view holder;
    std::function<bool()> load;
};

const TableLoad kTables[] = {
    {"Achievement", Achievement::tableAchievements, "achievement"},
    {"Achievement", Achievement::tableAchievementGameServices, "achievement_gameservice"},
    {"Ball", Ball::tableBalls, "ball"},
    {"Brick", Brick::tableBricks, "brick"},
    {"Brick", Brick::tableBrickShape, "brickShape"},
    {"Brick", Brick::tableBrickHpPosi, "brickHpPosi"},
    {"CashShop", CashShop::tableCashShops, "cashShop"},
    {"DailyBonus", DailyBonus::dailyBonus, "dailyBonus"},
    {"Event", Event::tableEvents, "event"},
    {"Event", Event::tableEventRewards, "eventReward"},
    {"FreeItem", FreeItem::tableFreeItems, "freeItem"},
    {"Inapp", Inapp::tableInapp, "inapp"},
    {"Item", Item::tableItems, "item"},
    {"Item", Item::tableShopItems, "shopItem"},
    {"Level", Level::tableLevels, "level"},
    {"LuckyWheel", LuckyWheel::tableLuckyWheelFrees, "luckyWheel_Free"},
    {"LuckyWheel", LuckyWheel::tableLuckyWheelAds, "luckyWheel_Ads"},
    {"Parade", Parade::tableParades, "parade"},
    {"Pass", Pass::tableCoinPasses, "pass_coin"},
    {"Pass", Pass::tableCashPasses, "pass_cash"},
    {"Place", Place::tablePlaces, "place"},
    {"PlayTime", PlayTime::tablePlayTimes, "playTime"},
    {"Reward", Reward::tablePresentRewards, "presentReward"},
    {"Reward", Reward::tableClearRewards, "clearReward"},
    {"Reward", Reward::tableRandomBoxes, "randomBox"},
    {"Reward", Reward::tableDailyFreeRewards, "dailyFree"},
    {"Shop", Shop::tableShops, "shop"},
    {"Spy", Spy::tableSpies, "spy"},
};

bool HasReadableItems(const TablePlace& place) {
    return ReadRows<TablePlaceItem>(place.name).has_value();
}

template <class Key, class Column>
const TableInapp* FindProduct(const Key& key, Column column) {
    const auto row = std::ranges::find(Inapp::tableInapp, key, column);
    return row == Inapp::tableInapp.end() ? nullptr : &*row;
}

}  // namespace

bool LoadData() {
    // The tables come first because the second check walks tablePlaces, which they fill; && skips
    // it when one fails.
    return std::ranges::all_of(kTables, [](const TableLoad& table) { return table.load(); }) &&
           std::ranges::all_of(Place::tablePlaces, HasReadableItems);
}

bool LoadData(std::string_view holder) {
    // Tables of other holders count as passed without loading, so an unknown holder loads nothing
    // and gives true.
    return std::ranges::all_of(kTables, [&](const TableLoad& table) { return table.holder != holder || table.load(); });
}

const TableInapp* Inapp::GetTableInapp(std::string_view id) {
    return FindProduct(id, &TableInapp::id);
}

const TableInapp* Inapp::GetTableInapp(INAPP_TYPE type) {
    // The enum's number is matched with the index column, not with the row's position.
    return FindProduct(static_cast<int>(type), &TableInapp::index);
}

std::vector<TablePlaceItem> Place::GetTablePlaceItems(std::string_view fileName) {
    // A failed read yields an empty list, the same as a table without rows.
    return ReadRows<TablePlaceItem>(fileName).value_or(std::vector<TablePlaceItem>());
}

const TablePresentReward* Reward::GetRandomTablePresentReward() {
    if (tablePresentRewards.empty()) return nullptr;
    return &tablePresentRewards[Random::Range(0, static_cast<int>(tablePresentRewards.size()))];
}

const TableClearReward* Reward::GetClearReward(int index) {
    // With 5 rows, 4 gives the last one and 5 gives nullptr; the index column plays no part.
    return index >= 0 && index < std::ssize(tableClearRewards) ? &tableClearRewards[index] : nullptr;
}

}  // namespace Table
