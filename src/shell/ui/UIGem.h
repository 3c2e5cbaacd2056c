#pragma once

#include "shell/ui/UICounter.h"

/// The counter of coins, which the player knows as gems.
class UIGem : public UICounter {
    COMPONENT(UIGem, UICounter)

public:
    /// The counter under `root`; the first call builds it.
    static UIGem* Under(Node* root, ShopButton shopButton);

    /// Where coins fly to.
    Node* GetGemIconTrans() const { return m_transGemIcon; }

private:
    void OnActivate() override;
    void OnClickShop() override;
    void ChangeGem();

    Text* m_textGemCount = nullptr;
    Node* m_transGemIcon = nullptr;
};
