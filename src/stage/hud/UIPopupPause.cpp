/*
 * Freezes the game's time while the popup is up and turns the player's choice into what follows. A
 * button only records a CLOSE_TYPE and starts the closing; the scene changes in
 * OnCompleteCloseAniamtion, once the popup has gone. The sound buttons change the setting alone,
 * and the setting's event then repaints the icon.
 */
#include "stage/hud/UIPopupPause.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/LevelController.h"
#include "data/controllers/SettingController.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "services/ads/AdManager.h"
#include "shell/scenes/SceneGame.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/ui/Interstitial.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIPopupNotice.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(UIPopupPause, m_textTitle, m_btnClose, m_btnBGM, m_imgBGM, m_spriteEnableBGM, m_spriteDisableBGM,
                   m_btnSFX, m_imgSFX, m_spriteEnableSFX, m_spriteDisableSFX, m_btnLobby, m_btnRestart, m_btnContinue,
                   m_textContinue, m_spyFigure);

void UIPopupPause::OnActivate() {
    Base::OnActivate();
    AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    FollowLanguage(&UIPopupPause::SetTranslate);
    Follow(Controller::Setting::m_eventChangeBGM, &UIPopupPause::ChangeBGM);
    Follow(Controller::Setting::m_eventChangeSFX, &UIPopupPause::ChangeSFX);
    m_spyFigure->SetSpy(UISpyFigure::SelectedSpy());
    Start(StopTime());
}

Routine UIPopupPause::StopTime() {
    // Time stops one frame after the activation, so the frame in which the popup appears still
    // runs at the old scale.
    co_await NextFrame();
    Time::SetScale(0);
}

void UIPopupPause::AddButtonEvent() {
    Bind(m_btnBGM, &UIPopupPause::OnClickBGM);
    Bind(m_btnSFX, &UIPopupPause::OnClickSFX);
    Bind(m_btnLobby, &UIPopupPause::OnClickLobby);
    Bind(m_btnRestart, &UIPopupPause::OnClickRestart);
    Bind(m_btnContinue, &UIPopupPause::OnClickContinue);
    BindWithBackKey(m_btnClose, &UIPopupPause::OnClickClose, Click::Silent);
}

void UIPopupPause::OnDeactivate() {
    Base::OnDeactivate();
    SceneGame::FitBanner();
    // This sets the scale to 1 whatever it was before the pause, and it happens for all three
    // choices.
    Time::SetScale(1);
}

void UIPopupPause::SetTranslate() {
    SetLabel(m_textTitle, "Normal02");
    SetLabel(m_textContinue, "Normal07");
}

void UIPopupPause::ChangeBGM() {
    m_imgBGM->SetSprite(Data::Setting::Saved().EnableBGM ? m_spriteEnableBGM : m_spriteDisableBGM);
}

void UIPopupPause::ChangeSFX() {
    m_imgSFX->SetSprite(Data::Setting::Saved().EnableSFX ? m_spriteEnableSFX : m_spriteDisableSFX);
}

void UIPopupPause::OnClickBGM() {
    Controller::Setting::ChangeBGM();
}

void UIPopupPause::OnClickSFX() {
    Controller::Setting::ChangeSFX();
}

void UIPopupPause::OnClickLobby() {
    // The labels change places, so that the inviting button is the one that stays in the level.
    const Action leave = Callback([this] { CloseAs(CLOSE_TYPE::LOBBY); });
    // Nothing closes yet. Only the notice's `leave` action calls CloseAs, so declining leaves the
    // pause popup as it was.
    OpenPopup<UIPopupNotice>(/*isOK=*/false, Translate("Normal99"), Translate("Normal162"), nullptr, leave, nullptr,
                             nullptr, Translate("Normal12"), Translate("Normal11"));
}

void UIPopupPause::CloseAs(CLOSE_TYPE type) {
    // The choice has to be stored before Close, because the end of the closing animation reads it.
    m_closeType = type;
    Close();
}

void UIPopupPause::OnCompleteCloseAniamtion() {
    Base::OnCompleteCloseAniamtion();
    if (m_closeType == CLOSE_TYPE::CONTINUE) return;

    // Whatever waited beneath belongs to the level that is being left.
    UIManager::Instance().CloseAllPopup();
    Controller::Ingame::ChangeState(GAME_STATE::Release);
    // InitData runs only for a retry, and after the old level's Release. If it returns false, the
    // level can't be restarted and the player goes to the lobby instead.
    if (m_closeType == CLOSE_TYPE::RETRY && Controller::Ingame::InitData()) {
        UIManager::Instance().SetScene<SceneGame>(Interstitial::WhileDark(Controller::Level::IsEnableLevelInterAds));
    } else {
        UIManager::Instance().SetScene<SceneLobby>(Interstitial::WhileDark());
    }
}
