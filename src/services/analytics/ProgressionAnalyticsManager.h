#pragma once

#include "services/analytics/IAnalytics.h"

/// The back-end of the game-analytics service, which hears of boosters gained and used.
class ProgressionAnalyticsManager final : public IAnalytics {
public:
    void Init() override;
    void GetItem(ITEM_TYPE type, int count) override;
    void UseItem(ITEM_TYPE type, int count) override;

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
};
