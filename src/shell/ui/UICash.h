#pragma once

#include "shell/ui/UICounter.h"

/// The counter of cash.
class UICash : public UICounter {
    COMPONENT(UICash, UICounter)

public:
    /// The counter under `root`; the first call builds it.
    static UICash* Under(Node* root, ShopButton shopButton);

    /// Where banknotes fly to.
    Node* GetTransCashIcon() const { return m_transCashIcon; }

private:
    void OnActivate() override;
    void OnClickShop() override;
    void ChangeCash();

    Text* m_textCashCount = nullptr;
    Node* m_transCashIcon = nullptr;
};
