/*
 * Supplies the splash's fixed text keys when activated, and directs the hand to the splash button
 * after OK.
 */
#include "stage/hud/UIPopupTutorialSplash.h"

#include "engine/scene/Fields.h"
#include "stage/hud/UIPopupTutorialFocusItem.h"

REGISTER_COMPONENT(UIPopupTutorialSplash);

void UIPopupTutorialSplash::OnActivate() {
    Base::OnActivate();
    SetTranslate("Normal156", "Normal130", "Normal131");
}

void UIPopupTutorialSplash::PointAtButton(UIPopupTutorialFocusItem& focus) const {
    focus.SetSplash();
}
