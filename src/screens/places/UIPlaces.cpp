/*
 * Registers the place views and creates the one that belongs to a place type. The classes add no
 * fields of their own, so their registrations list none.
 */
#include "screens/places/UIPlaces.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(UIPlaceCity);
REGISTER_COMPONENT(UIPlaceParty);
REGISTER_COMPONENT(UIPlacePark);
REGISTER_COMPONENT(UIPlaceBeach);
REGISTER_COMPONENT(UIPlaceHarbor);
REGISTER_COMPONENT(UIPlaceSpace);
REGISTER_COMPONENT(UIPlaceGallery);
REGISTER_COMPONENT(UIPlaceFaceMT);
REGISTER_COMPONENT(UIPlaceJurassic);
REGISTER_COMPONENT(UIPlaceSoccer);

// Each call makes a new view, which the caller owns. A new place needs a registration above as
// well as a case here; without the case its type falls to the default, and UIPopupPlacePreview
// then goes on without a picture.
UIPlaceBase* UIPlaceBase::GetPlace(PLACE_TYPE type) {
    switch (type) {
        case PLACE_TYPE::CITY: return Instantiate<UIPlaceCity>();
        case PLACE_TYPE::PARTY: return Instantiate<UIPlaceParty>();
        case PLACE_TYPE::PARK: return Instantiate<UIPlacePark>();
        case PLACE_TYPE::BEACH: return Instantiate<UIPlaceBeach>();
        case PLACE_TYPE::HARBOR: return Instantiate<UIPlaceHarbor>();
        case PLACE_TYPE::SPACE: return Instantiate<UIPlaceSpace>();
        case PLACE_TYPE::GALLERY: return Instantiate<UIPlaceGallery>();
        case PLACE_TYPE::FACEMT: return Instantiate<UIPlaceFaceMT>();
        case PLACE_TYPE::JURASSIC: return Instantiate<UIPlaceJurassic>();
        case PLACE_TYPE::SOCCER: return Instantiate<UIPlaceSoccer>();
        default: return nullptr;
    }
}
