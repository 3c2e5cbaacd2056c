#pragma once

#include "screens/pass/UIPassReward.h"

/// The cell of a pass's row that is claimed with a tap.
class UIPassFreeReward : public UIPassReward {
    COMPONENT(UIPassFreeReward, UIPassReward)

public:
    void SetData(const PassData& passData, int lastClearLevel, OnClick actionClick);

private:
    void Draw(const PassData& passData) override;
};
