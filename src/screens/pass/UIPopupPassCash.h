#pragma once

#include "screens/pass/UIPopupPass.h"

/// The pass that pays cash.
class UIPopupPassCash : public UIPopupPass {
    COMPONENT(UIPopupPassCash, UIPopupPass)

private:
    Kind GetKind() const override;
};
