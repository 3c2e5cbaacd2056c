/*
 * Shows how a level ended and, once closed, sends the player on. Activation sets out the parts for
 * a win or a loss, and after the opening animation of a clear the newly earned stars appear one by
 * one. The buttons that leave record a CLOSE_TYPE through Leave and start the close.
 * OnCompleteCloseAniamtion then releases the stage and takes the matching road. The outcome is
 * read from Data::Ingame::m_state each time, so that state must hold until the close is complete.
 */
#include "screens/levels/UIPopupResult.h"

#include "data/controllers/IngameController.h"
#include "data/views/LevelData.h"
#include "data/views/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "screens/levels/AfterResult.h"
#include "screens/levels/UIPopupReview.h"
#include "screens/levels/UIResultStar.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/stagelog/qxStageLogMng.h"
#include "shell/StoreLinks.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

namespace {

using STAR_STATE = UIResultStar::STAR_STATE;

constexpr float kSlowestLight = 1;
constexpr float kFastestLight = 1.5f;
constexpr float kShortestLightSeconds = 3;
constexpr float kLongestLightSeconds = 6;

constexpr float kBetweenStarsSeconds = 0.28f;
constexpr float kAfterFirstClearSeconds = 0.2f;
constexpr int kReviewLevel = 14;

bool IsClear() {
    return Data::Ingame::m_state == GAME_STATE::CLEAR;
}

// A level without data counts as having no stars here and in StarsNow alike, so none is shown as
// held and none appears.
int StarsBefore() {
    const LevelData* played = Data::Level::GetLevelData(Data::Ingame::level);
    return played ? played->prevStarCount : 0;
}

int StarsNow() {
    const LevelData* played = Data::Level::GetLevelData(Data::Ingame::level);
    return played ? played->saveData->star : 0;
}

// The test is on the saved state of level 14 and not on the level just played, so a clear of level
// 20 can also bring up the review if it has not been shown.
void CheckReview() {
    const LevelData* levelData = Data::Level::GetLevelData(kReviewLevel);
    if (!levelData || levelData->saveData->state != LOCK_STATE::COMPLETE) return;
    // std::exchange sets the flag and returns its old value in one step, so the popup opens when
    // the flag was still false and not at later results.
    if (!std::exchange(Data::User::Local().isShowReviewPopup, true)) OpenPopup<UIPopupReview>();
}

}  // namespace

REGISTER_COMPONENT(UIPopupResult, m_transRootUIGem, m_animLight, m_btnLobby, m_btnShare, m_btnTopRetry, m_textLevel,
                   m_textResult, m_arrayUIStars, m_objButtonShort, m_btnButtonsExtend, m_btnDailyFreeShort,
                   m_textDailyFreeShort, m_objDailyFreeShortAlert, m_objButtonExtend, m_btnButtonsReduce,
                   m_btnDailyFree, m_textDailyFree, m_objDailyFreeAlert, m_btnPlayBonus, m_textPlayBonus,
                   m_objPlayBonusAlert, m_btnRoulette, m_textRoulette, m_objRouletteAlert, m_btnParade, m_textParade,
                   m_objParadeAlert, m_btnMystery, m_objMysteryLight, m_textMysteryCount, m_objMysteryAlert, m_btnRetry,
                   m_textRetry, m_btnNext, m_textNext, m_objParticleComplete, m_objLoot, m_objSirens);

void UIPopupResult::OnActivate() {
    Base::OnActivate();
    PlayEffectSound(IsClear() ? SOUND_EFFECT_TYPE::complete : SOUND_EFFECT_TYPE::failed);
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    SetOutcome();
    SetShortcuts();
    Start(VaryLight());
    FollowLanguage(&UIPopupResult::SetTranslate);
    qxStageLogMng::inst().SendServer();
}

void UIPopupResult::SetOutcome() {
    // A loss is tested for by itself and is not taken as the opposite of a clear. In any other
    // state the parts for both outcomes stay hidden.
    const bool isLost = Data::Ingame::m_state == GAME_STATE::DIE;
    m_objParticleComplete->SetActive(false);
    m_btnNext->SetActive(IsClear());
    m_btnTopRetry->SetActive(IsClear());
    m_objLoot->SetActive(IsClear());
    m_btnRetry->SetActive(isLost);
    m_objSirens->SetActive(isLost);
    for (int i = 0; i < std::ssize(m_arrayUIStars); ++i) {
        // If two stars were held before, places 0 and 1 wait in WAIT_EFFECT and place 2 is DISABLE
        // until ShowClear reaches it.
        m_arrayUIStars[i]->SetData(i, i < StarsBefore() ? STAR_STATE::WAIT_EFFECT : STAR_STATE::DISABLE);
    }
}

void UIPopupResult::SetTranslate() {
    SetWords(m_textLevel, Format("{0} {1}", Translate("Normal23"), Data::Ingame::level));
    SetLabel(m_textResult, IsClear() ? "Normal230" : "Normal229");
    SetLabel(m_textRetry, "Normal05");
    SetLabel(m_textNext, "Normal170");
    TranslateShortcuts();
}

// The loop has no end of its own. Each pass picks a speed between 1 and 1.5 and holds it for 3 to
// 6 seconds, and that wait is what keeps the loop from spinning.
Routine UIPopupResult::VaryLight() {
    while (true) {
        m_animLight->SetSpeed(Random::Cosmetic().Range(kSlowestLight, kFastestLight));
        co_await Seconds(Random::Cosmetic().Range(kShortestLightSeconds, kLongestLightSeconds));
    }
}

void UIPopupResult::AddButtonEvent() {
    Bind(m_btnLobby, &UIPopupResult::OnClickLobby);
    Bind(m_btnTopRetry, &UIPopupResult::OnClickTopRetry);
    Bind(m_btnRetry, &UIPopupResult::OnClickRetry);
    Bind(m_btnNext, &UIPopupResult::OnClickNext);
    Bind(m_btnShare, OnClickShare);
    BindShortcuts();
}

void UIPopupResult::OnCompleteOpenAniamtion() {
    Base::OnCompleteOpenAniamtion();
    // The handle is kept so that Leave can stop the show halfway.
    if (IsClear()) m_clearShow = Start(ShowClear());
}

Routine UIPopupResult::ShowClear() {
    m_objParticleComplete->SetActive(true);
    // The cap keeps a saved count above the number of star places from indexing past the array.
    const int stars = std::min<int>(StarsNow(), std::ssize(m_arrayUIStars));
    // Starts after the stars already held: going from 1 to 3 animates places 1 and 2, and a replay
    // that earns no more skips the loop.
    for (int i = StarsBefore(); i < stars; ++i) {
        m_arrayUIStars[i]->SetData(i, STAR_STATE::APEAR_EFFECT);
        co_await Seconds(kBetweenStarsSeconds);
    }
    if (Data::Ingame::isFirstClearMap) co_await Seconds(kAfterFirstClearSeconds);
    CheckReview();
}

void UIPopupResult::OnClickShare() {
    StoreLinks::Share();
}

void UIPopupResult::OnClickRetry() {
    // This retry is offered after a loss and is reported to analytics. The one offered after a
    // clear goes straight to Leave and is not.
    AnalyticsManager::Instance().Retry();
    Leave(CLOSE_TYPE::RETRY);
}

void UIPopupResult::Leave(CLOSE_TYPE closeType) {
    // A review asked for during the close animation would be left lying under the next level.
    m_clearShow.Stop();
    // Stored before Close, because the handler that runs at the end of the closing animation reads
    // it to choose the road.
    m_closeType = closeType;
    Close();
}

void UIPopupResult::OnCompleteCloseAniamtion() {
    Base::OnCompleteCloseAniamtion();
    // The stage is released before any road is taken. Retry can open the ready popup at once, and
    // that prepares a new board, so a release afterwards would fall on the new board.
    Controller::Ingame::ChangeState(GAME_STATE::Release);
    switch (m_closeType) {
        case CLOSE_TYPE::LOBBY: return AfterResult::GoToLobby();
        case CLOSE_TYPE::RETRY: return AfterResult::Retry();
        case CLOSE_TYPE::NEXT: return AfterResult::GoToNextLevel();
    }
}
