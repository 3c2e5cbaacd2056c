#pragma once

#include "shell/ui/UIWidget.h"

/// A label that says "Free" in the player's language.
class UIFreeItem : public UIWidget {
    COMPONENT(UIFreeItem, UIWidget)

    void OnActivate() override;

    Text* m_textFree = nullptr;
};

/// The same with the sign for "without limit", which its template keeps beside the word.
class UIInfiniteFreeItem : public UIFreeItem {
    COMPONENT(UIInfiniteFreeItem, UIFreeItem)
};
