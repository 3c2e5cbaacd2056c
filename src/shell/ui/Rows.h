#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Template.h"

/// Builds rows under `root`, from the template named like their class, until there are `count`. A list that is full
/// stays as it is, and one whose template is faulty stays short.
template <class Row>
void BuildRows(std::vector<Row*>& rows, size_t count, Node* root) {
    while (rows.size() < count) {
        Row* row = Instantiate<Row>(root);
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

/// BuildRows, one for each view, and then FillRows.
template <class Row, class View, class... Arguments>
void ShowRows(std::vector<Row*>& rows, Node* root, const std::vector<View>& views, const Arguments&... arguments) {
    BuildRows(rows, views.size(), root);
    FillRows(rows, views, arguments...);
}
