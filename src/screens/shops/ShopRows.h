#pragma once

#include <algorithm>
#include <vector>

#include "shell/ui/Rows.h"

/// Shows each of `wares` in a row of its own. Rows that `rows` does not hold yet are built under `root`.
template <class Row, class Ware>
void FillShopRows(std::vector<Row*>& rows, Node* root, const std::vector<Ware>& wares,
                  const typename Row::OnClick& actionClick) {
    BuildRows(rows, wares.size(), root);
    for (size_t i = 0; i < std::min(rows.size(), wares.size()); ++i) rows[i]->SetData(wares[i], actionClick);
}
