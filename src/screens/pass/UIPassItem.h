#pragma once

#include "screens/pass/UIPassReward.h"

class UIPassFreeReward;
class UIPassPayReward;

/// A row of a pass: a level, between its free and its premium reward.
class UIPassItem : public UIWidget {
    COMPONENT(UIPassItem, UIWidget)

public:
    void SetData(const PassData& passData, int lastClearLevel, bool isPurchased,
                 UIPassReward::OnClick actionClickPremium, UIPassReward::OnClick actionClickFree);

private:
    void OnActivate() override;
    void SetTranslate();

    Text* m_textLevel = nullptr;
    Node* m_objLock = nullptr;
    UIPassPayReward* m_premiumReward = nullptr;
    UIPassFreeReward* m_freeReward = nullptr;

    int m_level = 0;
};
