#pragma once

#include <algorithm>
#include <vector>

#include "data/save/Save.h"
#include "data/tables/Table.h"

/// Makes `views` hold `builder(row)` for each of `rows`, in their order. It writes over the views already there, so
/// that whoever points to one sees the new one.
template <class View, class Row, class Builder>
void DataLoad(std::vector<View>& views, const std::vector<Row>& rows, Builder builder) {
    views.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) views[i] = builder(rows[i]);
}
