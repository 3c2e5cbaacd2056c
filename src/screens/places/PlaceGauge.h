#pragma once

class Node;
class Text;
struct PlaceData;

/// Shows how much of the place is decorated, as the width of `fill` and as a percentage.
void ShowPlaceProgress(const PlaceData& place, Node& fill, float fullWidth, Text& percentage);
