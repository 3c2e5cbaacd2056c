#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Template.h"

/// What the screens of the daily features have in common.
namespace DailyRewards {

/// Shows coins that a rule has just granted.
void ShowCoins(int coins);
/// The same, with the offer to double them for an advertisement.
void ShowCoinsToDouble(int coins, Action actionOK = {});

/// Shows one of a row's `pictures`, which grow in worth: the next takes over at each of `firstIndices`.
void ShowPictureFor(int index, const std::vector<Node*>& pictures, std::initializer_list<int> firstIndices);

/// Builds the rows that `rows` still lacks.
template <class Row>
void CreateRows(std::vector<Row*>& rows, size_t count, Node* parent) {
    while (rows.size() < count) {
        Row* row = Instantiate<Row>(parent);
        if (!row) return;
        rows.push_back(row);
    }
}

/// Gives each row its view, and what to do when it is tapped.
template <class Row, class View, class OnClick>
void FillRows(const std::vector<Row*>& rows, const std::vector<View>& views, const OnClick& actionClick) {
    for (size_t i = 0; i < std::min(rows.size(), views.size()); ++i) rows[i]->SetData(views[i], actionClick);
}

}  // namespace DailyRewards
