#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/scene/Template.h"

/// What the screens of the daily features have in common.
namespace DailyRewards {

/// The tint of what cannot be had.
inline constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

/// Shows coins that a rule has just granted.
void ShowCoins(int coins);
/// The same, with the offer to double them for an advertisement.
void ShowCoinsToDouble(int coins, Action actionOK = {});

/// Shows one of a row's `pictures`, which grow in worth: the next takes over as `value` reaches each of `steps`.
void ShowPictureFor(int value, const std::vector<Node*>& pictures, std::initializer_list<int> steps);

/// Builds the rows that `rows` still lacks.
template <class Row>
void CreateRows(std::vector<Row*>& rows, size_t count, Node* parent) {
    while (rows.size() < count) {
        Row* row = Instantiate<Row>(parent);
        if (!row) return;
        rows.push_back(row);
    }
}

/// Puts each row at `positionOf(its place in the list)`.
template <class Row, class PositionOf>
void PlaceRows(const std::vector<Row*>& rows, const PositionOf& positionOf) {
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->GetNode().SetLocalPosition(positionOf(i));
}

/// Gives each row its view, and whatever else its SetData takes.
template <class Row, class View, class... Arguments>
void FillRows(const std::vector<Row*>& rows, const std::vector<View>& views, const Arguments&... arguments) {
    for (size_t i = 0; i < std::min(rows.size(), views.size()); ++i) rows[i]->SetData(views[i], arguments...);
}

}  // namespace DailyRewards
