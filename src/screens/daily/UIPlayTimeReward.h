#pragma once

#include "engine/core/Color.h"
#include "shell/ui/UIWidget.h"

struct PlayTimeData;

/// A marker on a gauge of play time: waiting, claimable or taken.
class UIPlayTimeReward : public UIWidget {
    COMPONENT(UIPlayTimeReward, UIWidget)

public:
    using OnClick = std::function<void(const PlayTimeData&)>;

    /// Where the markers hang under their root.
    static constexpr float kPosiY = -50;

    /// How many markers a gauge has.
    static int Count();
    /// How many of them lie up to the last one whose time has come.
    static int CountReached();
    /// Pays and shows that reward, if it is claimable.
    static void CallbackClickPlayTime(const PlayTimeData& playTimeData);

    void SetData(const PlayTimeData& playTimeData, OnClick actionClickPlayTime);

private:
    void OnActivate() override;
    void SetTranslate();

    Color m_waitBarColor = Color::Hex(0x5E587E);
    Button* m_btnPlayTime = nullptr;
    Image* m_imgBar = nullptr;
    Text* m_textTime = nullptr;
    Node* m_objWait = nullptr;
    Text* m_textWaitRerward = nullptr;
    Node* m_objEnable = nullptr;
    Text* m_textEnableRerward = nullptr;
    Node* m_objComplete = nullptr;

    const PlayTimeData* m_playTimeData = nullptr;
    OnClick m_actionClickPlayTime;
};
