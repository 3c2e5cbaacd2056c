/*
 * Sets the bar and the label from the same progress value, so 0.5 gives half of the full width and
 * 50%.
 */
#include "screens/places/PlaceGauge.h"

#include <cmath>

#include "data/views/PlaceData.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "shell/translation/Format.h"

void ShowPlaceProgress(const PlaceData& place, Node& fill, float fullWidth, Text& percentage) {
    fill.SetWidth(static_cast<float>(place.Progress()) * fullWidth);
    // A half goes to the even number.
    percentage.SetText(Format("{0}%", static_cast<int>(std::lrint(place.Progress() * 100))));
}
