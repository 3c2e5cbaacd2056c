#pragma once

#include "screens/pass/UIPopupPass.h"

/// The pass that pays coins.
class UIPopupPassCoin : public UIPopupPass {
    COMPONENT(UIPopupPassCoin, UIPopupPass)

private:
    Kind GetKind() const override;
};
