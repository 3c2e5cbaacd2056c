#pragma once

#include "data/views/PlaceData.h"
#include "engine/core/Event.h"

/// The places that the player decorates with cash, one after the other.
namespace Controller::Place {

inline Event<> m_eventChangePlace;
inline Event<> m_eventChangePlaceItem;
inline Event<> m_eventAppearAdsCash;

/// Makes sure that the place being decorated has something for sale.
void Init();
/// Puts the first half of the decorations on sale, and the second half once those are bought.
void CheckOpenPlaceItem(const PlaceData& place);
/// Buys a decoration if the cash suffices. The last one completes the place, pays its reward and opens the next.
void OpenPlaceItem(const PlaceData& place, const PlaceItemData& item);
/// Whether every decoration is bought.
bool IsAllOpenPlace(const PlaceData& place);
/// Opens the place that follows; if that is not locked, the first that is.
void OpenNextPlace(const PlaceData& currentPlace);
/// Asks the lobby to offer cash for an advertisement.
void AppearAdsCash();

}  // namespace Controller::Place
