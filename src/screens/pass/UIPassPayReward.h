#pragma once

#include "screens/pass/UIPassReward.h"

/// The premium cell of a pass's row. It costs an advertisement, unless the player owns the premium track.
class UIPassPayReward : public UIPassReward {
    COMPONENT(UIPassPayReward, UIPassReward)

public:
    void SetData(const PassData& passData, bool isPurchased, int lastClearLevel, OnClick actionClick);

private:
    void Draw(const PassData& passData) override;

    Node* m_objAds = nullptr;
    bool m_isPurchased = false;
};
