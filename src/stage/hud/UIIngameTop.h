#pragma once

#include <array>
#include <vector>

#include "shell/ui/UIWidget.h"

class Animator;

/// The bar above the board: the level, its goal and its reward, and the score with its stars.
class UIIngameTop : public UIWidget {
    COMPONENT(UIIngameTop, UIWidget)

    void OnActivate() override;
    void AddEvent();
    void OnClickPause();
    void OnClickBallShop();

    void SetNewOpenAlert();
    void SetTranslate();
    void SetMission();
    void SetReward();
    void ChangeCoin();

    void ChangeScore();
    bool IsOpeningToken(int score);
    void LightStars(int count);
    float GaugeWidth(int score) const;
    Routine ScoreEffect();
    void StopScoreEffect() { m_coroutineScore.Stop(); }
    void ShowScore(int score);

    /// The gauge's width at the second star and at the third.
    float m_secondGaugeValue = 195;
    float m_maxGaugeValue = 270;
    Button* m_btnPause = nullptr;
    Button* m_btnBallShop = nullptr;
    Node* m_objNewOpenAlert = nullptr;
    Text* m_textStage = nullptr;
    Text* m_textMission = nullptr;
    Image* m_imgMissionIcon = nullptr;
    Node* m_objRewardCoin = nullptr;
    Text* m_textRewardCoin = nullptr;
    Node* m_objRewardCash = nullptr;
    Text* m_textRewardCash = nullptr;
    /// The balance, which the coins of gem bricks fly to.
    Text* m_textCoin = nullptr;
    Animator* m_animScore = nullptr;
    Text* m_textScore = nullptr;
    Node* m_rectGaugeValue = nullptr;
    std::array<Node*, 3> m_arrayStars{};
    /// By MISSION_TYPE.
    std::vector<const Sprite*> m_arraySprtieMission;

    RoutineHandle m_coroutineScore;
    /// The score on show, which trails the real one.
    int m_prevScore = -1;
    /// Whether this level's opening token has come, so that later points in FIRST count as points.
    bool m_isOpeningTokenSeen = false;
};
