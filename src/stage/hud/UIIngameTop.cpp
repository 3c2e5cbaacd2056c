/*
 * Fills the top bar on activation and keeps coins, shop alert, wording and score up to date
 * through events. A score change lights stars and widens the gauge at once, while the figures
 * count up in a routine. m_prevScore links the two: it holds the number on show, tells whether
 * there is anything to count, and gives an interrupted count its new starting point.
 */
#include "stage/hud/UIIngameTop.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/ShopController.h"
#include "data/controllers/UserController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "screens/shops/UIPopupBallShop.h"
#include "shell/translation/MissionText.h"
#include "shell/ui/Screens.h"
#include "stage/hud/FirstClearReward.h"
#include "stage/hud/UIPopupPause.h"

namespace {

constexpr float kCountUpsPerSecond = 6;
constexpr float kMissionIconSide = 60;

// Shrinks the larger side to 60 and keeps the proportions: 120 by 80 becomes 60 by 40. With 60
// among the maxima the factor never exceeds 1, so smaller sprites keep their size and an empty one
// causes no division by zero.
Vec2 GetMissionIconSize(const Sprite& sprite) {
    const Vec2 size = sprite.Size();
    return size * (kMissionIconSide / std::max({size.x, size.y, kMissionIconSide}));
}

// A positive score is enough for the first star, and reaching a threshold exactly counts as
// passing it.
int StarsOf(int score) {
    if (score <= 0) return 0;
    if (score >= Data::Ingame::maxStarScore) return 3;
    return score >= Data::Ingame::secondStarScore ? 2 : 1;
}

}  // namespace

REGISTER_COMPONENT(UIIngameTop, m_secondGaugeValue, m_maxGaugeValue, m_btnPause, m_btnBallShop, m_objNewOpenAlert,
                   m_textStage, m_textMission, m_imgMissionIcon, m_objRewardCoin, m_textRewardCoin, m_objRewardCash,
                   m_textRewardCash, m_textCoin, m_animScore, m_textScore, m_rectGaugeValue, m_arrayStars,
                   m_arraySprtieMission);

void UIIngameTop::OnActivate() {
    AddEvent();
    // Differs from a score of 0, so that the ChangeScore call below starts a count and writes the
    // figures even then.
    m_prevScore = -1;
    m_isOpeningTokenSeen = false;
    ChangeScore();
    for (Node* star : m_arrayStars) star->SetActive(false);
}

void UIIngameTop::AddEvent() {
    Listen(Controller::Ingame::m_eventChangeScore, &UIIngameTop::ChangeScore);
    Follow(Controller::Shop::m_eventChangeNewBallAlert, &UIIngameTop::SetNewOpenAlert);
    Follow(Controller::User::m_eventChangeCoin, &UIIngameTop::ChangeCoin);
    FollowLanguage(&UIIngameTop::SetTranslate);
    SetMission();
    SetReward();
    Bind(m_btnPause, &UIIngameTop::OnClickPause);
    Bind(m_btnBallShop, &UIIngameTop::OnClickBallShop);
}

void UIIngameTop::OnClickPause() {
    OpenPopup<UIPopupPause>();
}

void UIIngameTop::OnClickBallShop() {
    OpenPopup<UIPopupBallShop>();
}

void UIIngameTop::SetNewOpenAlert() {
    m_objNewOpenAlert->SetActive(Data::Ball::isNewOpenBall);
}

void UIIngameTop::SetTranslate() {
    SetWords(m_textStage, Format("{0} {1}", Translate("Normal23"), Data::Ingame::level));
    SetLabel(m_textMission, GetStrMission(Data::Ingame::mission));
}

void UIIngameTop::SetMission() {
    // The table is indexed by the numeric value of MISSION_TYPE. A mission beyond its end makes
    // at() throw, and the entry must not be null, since its size is read below.
    const Sprite* sprite = m_arraySprtieMission.at(static_cast<size_t>(Data::Ingame::mission));
    m_imgMissionIcon->SetSprite(sprite);
    m_imgMissionIcon->GetNode().SetSize(GetMissionIconSize(*sprite));
}

void UIIngameTop::SetReward() {
    const auto reward = FirstClearReward::OfLevelInPlay();
    FirstClearReward::Show(reward.coin, m_objRewardCoin, m_textRewardCoin);
    FirstClearReward::Show(reward.cash, m_objRewardCash, m_textRewardCash);
}

void UIIngameTop::ChangeCoin() {
    m_textCoin->SetNumber(Data::User::Saved().coin);
}

void UIIngameTop::ChangeScore() {
    const int score = Data::Ingame::score;
    // The token that lights the first star would pass a tiny level's other thresholds too.
    const bool isToken = IsOpeningToken(score);
    // The answer is kept in isToken because asking sets a flag: a second call for the same score
    // would return false.
    LightStars(isToken ? 1 : StarsOf(score));
    m_rectGaugeValue->SetWidth(GaugeWidth(score));
    // The token is gone in a frame, and counting it would make the figures flicker.
    if (isToken || m_prevScore == score) return;
    // Only one count may run at a time, as each writes m_prevScore and the figures.
    StopScoreEffect();
    m_coroutineScore = Start(ScoreEffect());
}

// The level's first positive score in FIRST is the token; a booster used later in FIRST scores for real.
bool UIIngameTop::IsOpeningToken(int score) {
    // A score change in another state clears the flag, so that the next FIRST can have a token of
    // its own.
    if (Data::Ingame::m_state != GAME_STATE::FIRST) {
        m_isOpeningTokenSeen = false;
        return false;
    }
    if (score <= 0 || m_isOpeningTokenSeen) return false;
    m_isOpeningTokenSeen = true;
    return true;
}

void UIIngameTop::LightStars(int count) {
    // Stars are only switched on here, so a lower count leaves them lit, and the sound plays just
    // for those newly reached.
    for (int i = 0; i < count; ++i) {
        if (m_arrayStars[i]->IsActiveSelf()) continue;
        PlayEffectSound(SOUND_EFFECT_TYPE::StarPoint);
        m_arrayStars[i]->SetActive(true);
    }
}

// Two straight pieces that meet at the second star. With thresholds 100 and 200 and the default
// widths, a score of 50 gives 195 * 50 / 100 = 97.5, and 150 gives 195 + 75 * 50 / 100 = 232.5.
// The order of the checks keeps both divisors above zero, even if the thresholds coincide.
float UIIngameTop::GaugeWidth(int score) const {
    const int second = Data::Ingame::secondStarScore;
    const int third = Data::Ingame::maxStarScore;
    if (score <= 0) return 0;
    if (score < second) return m_secondGaugeValue * score / second;
    if (score >= third) return m_maxGaugeValue;
    return m_secondGaugeValue + (m_maxGaugeValue - m_secondGaugeValue) * (score - second) / (third - second);
}

Routine UIIngameTop::ScoreEffect() {
    m_animScore->Play("UIScoreAnimation");
    // Copied because ShowScore overwrites m_prevScore on each step.
    const int start = m_prevScore;
    // A count lasts about a sixth of a second: frames of 1/60 second add 0.1 each, so on the way
    // from 100 to 200 the first shows about 110. The target is read anew on each step.
    for (float t = 0; t < 1;) {
        t += Time::Delta() * kCountUpsPerSecond;
        ShowScore(static_cast<int>(start + std::min(t, 1.f) * (Data::Ingame::score - start)));
        co_await NextFrame();
    }
    ShowScore(Data::Ingame::score);
}

void UIIngameTop::ShowScore(int score) {
    m_prevScore = score;
    // The first count starts below zero, which the player need not see.
    m_textScore->SetText(Format("{0:#,##0}", std::max(score, 0)));
}
