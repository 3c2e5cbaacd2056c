/*
 * Gives each place a class of its own, so that Instantiate can tell them apart by type, while
 * fitting, decorations and effects come unchanged from UIPlaceBase. A class added here also has to
 * be registered and given a case in UIPlaceBase::GetPlace.
 */
#pragma once

#include "screens/places/UIPlaceBase.h"

// The ten places, in the order of PLACE_TYPE. They differ only in their templates.

class UIPlaceCity : public UIPlaceBase {
    COMPONENT(UIPlaceCity, UIPlaceBase)
};

class UIPlaceParty : public UIPlaceBase {
    COMPONENT(UIPlaceParty, UIPlaceBase)
};

class UIPlacePark : public UIPlaceBase {
    COMPONENT(UIPlacePark, UIPlaceBase)
};

class UIPlaceBeach : public UIPlaceBase {
    COMPONENT(UIPlaceBeach, UIPlaceBase)
};

class UIPlaceHarbor : public UIPlaceBase {
    COMPONENT(UIPlaceHarbor, UIPlaceBase)
};

class UIPlaceSpace : public UIPlaceBase {
    COMPONENT(UIPlaceSpace, UIPlaceBase)
};

class UIPlaceGallery : public UIPlaceBase {
    COMPONENT(UIPlaceGallery, UIPlaceBase)
};

class UIPlaceFaceMT : public UIPlaceBase {
    COMPONENT(UIPlaceFaceMT, UIPlaceBase)
};

class UIPlaceJurassic : public UIPlaceBase {
    COMPONENT(UIPlaceJurassic, UIPlaceBase)
};

class UIPlaceSoccer : public UIPlaceBase {
    COMPONENT(UIPlaceSoccer, UIPlaceBase)
};
