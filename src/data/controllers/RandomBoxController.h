#pragma once

#include "data/views/RandomBoxData.h"

/// Boxes whose content is left to chance.
namespace Controller::RandomBox {

/// Draws one of the box's contents, without granting it. It may draw nothing if their chances add up to less than 100.
const RandomBoxData* GetRandomBoxData(RANDOM_BOX_TYPE type);

}  // namespace Controller::RandomBox
