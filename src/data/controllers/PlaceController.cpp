/*
 * Leads the player through a chain of places by moving LOCK_STATE in the save records from CLOSE
 * to OPEN to COMPLETE, for places and decorations alike. OpenPlaceItem drives it: a purchase may
 * put the second half on sale, and the last one runs Complete, which opens the next place and
 * pays.
 */
#include "data/controllers/PlaceController.h"

#include <span>

#include "data/controllers/UserController.h"
#include "data/views/FindView.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::Place {

namespace {

void Offer(std::span<const PlaceItemData> items) {
    for (const PlaceItemData& item : items) item.saveData->state = LOCK_STATE::OPEN;
}

void MoveOnFrom(const PlaceData& place) {
    place.saveData->state = LOCK_STATE::COMPLETE;
    OpenNextPlace(place);
}

// When the places' record has had to start afresh, the decorations' may still say that some are finished. With nothing
// left to buy in them the player could never move on. They have been paid for once, and pay nothing now.
void SkipFinishedPlaces() {
    while (const PlaceData* place = FindInState(Data::Place::placeDatas, LOCK_STATE::OPEN)) {
        // An empty list would pass IsAllOpenPlace, so it is ruled out first. The loop ends because
        // each round completes one place and OpenNextPlace opens only locked ones.
        if (place->placeItems.empty() || !IsAllOpenPlace(*place)) return;
        MoveOnFrom(*place);
    }
}

void Complete(const PlaceData& place) {
    MoveOnFrom(place);
    User::AddPrevCoin(place.coin);
    User::AddPrevCash(place.cash);
    AnalyticsManager::Instance().PlaceComplete(place.index + 1);
    m_eventChangePlace.Raise();
}

}  // namespace

void Init() {
    // Comes first, as it may change which place is the current one.
    SkipFinishedPlaces();
    if (const PlaceData* place = Data::Place::GetCurrentData()) CheckOpenPlaceItem(*place);
}

void CheckOpenPlaceItem(const PlaceData& place) {
    const std::span items(place.placeItems);
    if (items.empty()) return;
    // Of 5 decorations, 2 form the first half and 3 the second. The second half has at least one
    // whenever the list has, so its front can be read.
    const std::span firstHalf = items.first(items.size() / 2);
    const std::span secondHalf = items.subspan(firstHalf.size());

    if (items.front().saveData->state == LOCK_STATE::CLOSE) {
        Offer(firstHalf);
    } else if (!FindInState(firstHalf, LOCK_STATE::OPEN) && secondHalf.front().saveData->state == LOCK_STATE::CLOSE) {
        Offer(secondHalf);
    }
}

void OpenPlaceItem(const PlaceData& place, const PlaceItemData& item) {
    if (Data::User::Saved().cash < item.price) return;
    User::AddCash(-item.price);
    // Must precede CheckOpenPlaceItem, which takes a half with no decoration left OPEN as bought.
    item.saveData->state = LOCK_STATE::COMPLETE;
    CheckOpenPlaceItem(place);
    if (IsAllOpenPlace(place)) Complete(place);
    m_eventChangePlaceItem.Raise();
}

bool IsAllOpenPlace(const PlaceData& place) {
    return std::ranges::all_of(place.placeItems, &PlaceItemData::IsBought);
}

void OpenNextPlace(const PlaceData& currentPlace) {
    const PlaceData* next = FindView(Data::Place::placeDatas, &PlaceData::index, currentPlace.index + 1);
    if (!next || next->saveData->state != LOCK_STATE::CLOSE) {
        next = FindInState(Data::Place::placeDatas, LOCK_STATE::CLOSE);
    }
    // With no locked place left, the chain simply ends.
    if (!next) return;
    next->saveData->state = LOCK_STATE::OPEN;
    CheckOpenPlaceItem(*next);
}

void AppearAdsCash() {
    m_eventAppearAdsCash.Raise();
}

}  // namespace Controller::Place
