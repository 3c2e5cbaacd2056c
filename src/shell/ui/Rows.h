#pragma once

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
