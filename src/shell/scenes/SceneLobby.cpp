/*
 * Sets up the home screen: music, banner, the current place as background and, if a reward is due,
 * the daily bonus popup. Changes of place or of a place's item arrive as events, and both lead to
 * SetBG, which decides how much has to be redone.
 */
#include "shell/scenes/SceneLobby.h"

#include "data/controllers/DailyBonusController.h"
#include "data/controllers/PlaceController.h"
#include "data/controllers/UserController.h"
#include "engine/scene/Fields.h"
#include "screens/daily/UIPopupDailyBonus.h"
#include "screens/places/UIPlaceBase.h"
#include "services/ads/AdManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIPopupExit.h"

REGISTER_COMPONENT(SceneLobby, m_transRootBG);

void SceneLobby::OnActivate() {
    Base::OnActivate();
    Listen(Controller::Place::m_eventChangePlace, &SceneLobby::SetBG);
    Listen(Controller::Place::m_eventChangePlaceItem, &SceneLobby::SetBG);
    SoundManager::Instance().PlayBGM(SOUND_BGM_TYPE::LOBBY);
    AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    Controller::User::CheckNewDate();
    SetBG();
    SetData();
}

void SceneLobby::SetBG() {
    const PlaceData& place = *Data::Place::GetCurrentData();
    // A new background is built only when the place type differs; an item change just refreshes
    // the one in use. m_plactType starts as NONE, so the first call for a real place builds one.
    if (place.type != m_plactType) {
        m_plactType = place.type;
        m_placeBG = UIPlaceBase::Replace(m_placeBG, place.type, *m_transRootBG);
    }
    // The pointer may be null here, in which case there is nothing to fill.
    if (m_placeBG) m_placeBG->SetData(place);
}

void SceneLobby::SetData() {
    Controller::User::CheckNewDate();
    if (Controller::DailyBonus::IsEnableReward()) OpenPopup<UIPopupDailyBonus>();
}

void SceneLobby::AndroidBackKey() {
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
    OpenPopup<UIPopupExit>();
}
