#pragma once

#include "shell/ui/UIWidget.h"

struct PassData;

/// What the free and the premium cell of a pass's row have in common. A cell redraws itself after every claim.
class UIPassReward : public UIWidget {
    COMPONENT(UIPassReward, UIWidget)

public:
    using OnClick = std::function<void(const PassData&)>;

protected:
    enum class State { Locked, Claimable, Taken };

    void Fill(const PassData& passData, int lastClearLevel, OnClick actionClick);
    State StateOf(bool isTaken) const;
    void ShowReward(int count, State state);

    Node* m_objAlert = nullptr;
    Image* m_imgIcon = nullptr;

private:
    void OnActivate() override;
    virtual void Draw(const PassData& passData) = 0;

    Button* m_btnClick = nullptr;
    Node* m_objComplete = nullptr;
    Text* m_textCount = nullptr;
    const Sprite* m_spriteCash = nullptr;

    const PassData* m_passData = nullptr;
    int m_lastClearLevel = 0;
    OnClick m_actionClick;
};
