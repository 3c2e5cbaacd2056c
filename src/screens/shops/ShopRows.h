#pragma once

#include <vector>

#include "engine/scene/Template.h"

/// Shows each of `wares` in a row of its own. Rows that `rows` does not hold yet are built under `root`.
template <class Row, class Ware>
void FillShopRows(std::vector<Row*>& rows, Node* root, const std::vector<Ware>& wares,
                  const typename Row::OnClick& actionClick) {
    while (rows.size() < wares.size()) {
        Row* row = Instantiate<Row>(root);
        if (!row) return;
        rows.push_back(row);
    }
    for (size_t i = 0; i < wares.size(); ++i) rows[i]->SetData(wares[i], actionClick);
}
