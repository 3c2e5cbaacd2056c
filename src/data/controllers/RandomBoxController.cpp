/*
 * Finds a box by its type and rolls once among its rows; an unknown type gives nothing.
 */
#include "data/controllers/RandomBoxController.h"

#include "data/controllers/PercentRoll.h"

const RandomBoxData* Controller::RandomBox::GetRandomBoxData(RANDOM_BOX_TYPE type) {
    const auto box = Data::RandomBox::dicRandomBox.find(type);
    return box == Data::RandomBox::dicRandomBox.end() ? nullptr : PercentRoll(box->second).hit;
}
