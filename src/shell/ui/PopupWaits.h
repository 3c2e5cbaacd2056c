#pragma once

#include "shell/ui/UIManager.h"

/// Closes the popup at once, if it is open.
template <class T>
void CloseIfOpen() {
    if (IsPopupOpen<T>()) UIManager::Instance().ClosePopup<T>();
}

/// For a routine to wait on.
template <class T>
Wait UntilClosed() {
    return Until([] { return !IsPopupOpen<T>(); });
}
