#include "shell/scenes/SceneLobby.h"

#include "data/controllers/DailyBonusController.h"
#include "data/controllers/UserController.h"
#include "engine/scene/Fields.h"
#include "screens/daily/UIPopupDailyBonus.h"
#include "services/ads/AdManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIPopupExit.h"

REGISTER_COMPONENT(SceneLobby, m_transRootBG);

void SceneLobby::OnActivate() {
    Base::OnActivate();
    SoundManager::Instance().PlayBGM(SOUND_BGM_TYPE::LOBBY);
    AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    Controller::User::CheckNewDate();
    SetData();
}

void SceneLobby::SetData() {
    Controller::User::CheckNewDate();
    if (Controller::DailyBonus::IsEnableReward()) OpenPopup<UIPopupDailyBonus>();
}

void SceneLobby::AndroidBackKey() {
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
    OpenPopup<UIPopupExit>();
}
