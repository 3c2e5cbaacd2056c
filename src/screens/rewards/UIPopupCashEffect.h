/*
 * Supplies what CurrencyFlyIn leaves open, for cash: the target icon, the arrival sound and the
 * transfer of pending amounts.
 */
#pragma once

#include "screens/rewards/CurrencyFlyIn.h"

/// Flies pending cash into the balance.
class UIPopupCashEffect : public CurrencyFlyIn {
    COMPONENT(UIPopupCashEffect, CurrencyFlyIn)

    const Node& TargetIcon() const override;
    SOUND_EFFECT_TYPE ArrivalSound() const override { return SOUND_EFFECT_TYPE::spy_cash; }
    void MoveShare(int share) override;
    void MoveRest() override;
};
