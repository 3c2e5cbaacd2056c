#pragma once

#include <string>
#include <vector>

#include "shell/ui/UIWidget.h"

struct AchievementData;

/// A mission's row: what to do, how far along it is, and the coins it pays.
class UIAchievement : public UIWidget {
    COMPONENT(UIAchievement, UIWidget)

public:
    using OnClick = std::function<void(const AchievementData&)>;

    void SetData(const AchievementData& achievementData, OnClick actionClickAchievement);
    /// The mission's state in a word.
    std::string GetButtonText() const;

private:
    void OnActivate() override;
    void Refresh();
    void SetTranslate();

    float m_maxgaugeValue = 374;
    Image* m_imgIcon = nullptr;
    Text* m_textName = nullptr;
    Text* m_textAchievementCount = nullptr;
    Node* m_rectGaugeValue = nullptr;
    Button* m_btnReceive = nullptr;
    Text* m_textRewardCount = nullptr;
    Image* m_imgPad = nullptr;
    Node* m_objAlert = nullptr;
    const Sprite* m_spriteBtnEnable = nullptr;
    const Sprite* m_spriteBtnDisable = nullptr;
    /// By ACHIEVEMENT_TYPE.
    std::vector<const Sprite*> m_arraySpriteIcon;

    const AchievementData* m_achievementData = nullptr;
    OnClick m_actionClickAchievement;
};
