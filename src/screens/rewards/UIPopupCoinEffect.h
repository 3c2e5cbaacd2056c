/*
 * Supplies what CurrencyFlyIn leaves open, for coins: the target icon, the arrival sound and the
 * transfer of pending amounts.
 */
#pragma once

#include "screens/rewards/CurrencyFlyIn.h"

/// Flies pending coins into the balance.
class UIPopupCoinEffect : public CurrencyFlyIn {
    COMPONENT(UIPopupCoinEffect, CurrencyFlyIn)

    const Node& TargetIcon() const override;
    SOUND_EFFECT_TYPE ArrivalSound() const override { return SOUND_EFFECT_TYPE::gold; }
    void MoveShare(int share) override;
    void MoveRest() override;
};
