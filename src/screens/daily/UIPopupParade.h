#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIParadeItem;
struct ParadeData;

/// The day's parade of gifts, which are taken strictly in order.
class UIPopupParade : public PopupBaseAnimation {
    COMPONENT(UIPopupParade, PopupBaseAnimation)

public:
    /// Builds the rows, the first time, and fills them. Every opening does so by itself.
    void SetData();

private:
    void OnActivate() override;
    void AddButtonEvent() override { BindClose(m_btnClose); }
    void OnDeactivate() override;

    void SetTranslate();
    void CallbackSelectParade(const ParadeData& paradeData);
    static void GetReward(const ParadeData& paradeData);

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Text* m_textRemainTime = nullptr;
    Node* m_transRootItem = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textClose = nullptr;

    std::vector<UIParadeItem*> m_arrayParadeItem;
};
