/*
 * Implements the bindings and advertisement offers that popups and widgets share. Button bindings
 * sit in a map keyed by their event, which is emptied on deactivation.
 */
#include "shell/ui/UIWidget.h"

#include "data/controllers/SettingController.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/RewardedOffer.h"

REGISTER_COMPONENT(UIWidget);

void UIWidget::BindAction(Event<>& trigger, Action action, Click click) {
    // Assigning to the same key drops the earlier subscription, so a button bound twice runs only
    // the later action.
    m_bindings[&trigger] = trigger.Subscribe([action = std::move(action), click] {
        if (click == Click::WithSound) PlayEffectSound(SOUND_EFFECT_TYPE::button);
        action();
    });
}

void UIWidget::FollowAlert(Event<>& change, const bool& enableAlert, Node* alert) {
    // The flag is held by reference and read at each change, so it must outlive the subscription.
    Follow(change, [&enableAlert, alert] { alert->SetActive(enableAlert); });
}

void UIWidget::FollowRewardState(Node* objNoAds) {
    objNoAds->SetActive(!RewardedOffer::IsReady());
    Listen(AdManager::Instance().m_eventChangeRewardState,
           [objNoAds](REWARD_AD_STATE state) { objNoAds->SetActive(state != REWARD_AD_STATE::LOAD_SUCCESS); });
}

bool UIWidget::ShowOffer(std::string_view stageLogCode, Action onRewarded) {
    // The code is copied into a string, because the view may be gone when the reward comes.
    return RewardedOffer::Show([code = std::string(stageLogCode), onRewarded = std::move(onRewarded)] {
        if (!code.empty()) RewardedOffer::Record(code);
        onRewarded();
    });
}

Event<>& UIWidget::ClickOf(Button* button) {
    return button->m_eventClick;
}

Event<>& UIWidget::LanguageChange() {
    return Controller::Setting::m_eventChangeLanguage;
}
