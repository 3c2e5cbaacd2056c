/*
 * Fills the free label from a translation key and follows the language.
 */
#include "stage/hud/UIFreeItem.h"

#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIFreeItem, m_textFree);
REGISTER_COMPONENT(UIInfiniteFreeItem);

void UIFreeItem::OnActivate() {
    FollowLanguage([this] { SetLabel(m_textFree, "Normal20"); });
}
