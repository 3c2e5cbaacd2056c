#include "screens/levels/AfterResult.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/LevelController.h"
#include "data/views/DailyFreeData.h"
#include "screens/levels/UIPopupReady.h"
#include "services/ads/AdManager.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/ui/UIManager.h"

namespace AfterResult {

namespace {

constexpr int kGiftsPerDay = 3;

void OpenReady() {
    OpenPopup<UIPopupReady>();
}

void LoadLobby() {
    UIManager::Instance().SetScene<SceneLobby>();
}

void LoadLobbyAfterInterstitial() {
    const auto isAdDone = std::make_shared<bool>(false);
    UIManager::Instance().SetScene<SceneLobby>(
        {.onCompleteFadeOut = [isAdDone] { ShowInterstitial([isAdDone] { *isAdDone = true; }); },
         .waitFadeOutUntilTrue = [isAdDone] { return *isAdDone; }});
}

}  // namespace

void GoToNextLevel() {
    const int cleared = Data::Ingame::level;
    Controller::Ingame::SetLevel(cleared + 1);
    ShowInterstitial(OpenReady);
}

void Retry() {
    ShowInterstitial(OpenReady);
}

void GoToLobby() {
    if (Data::DailyFree::dailyFreeData.saveData->rewardCount >= kGiftsPerDay) {
        LoadLobbyAfterInterstitial();
    } else {
        LoadLobby();
    }
}

void ShowInterstitial(const Action& continuation) {
    AdManager& ads = AdManager::Instance();
    const bool isReady = ads.GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) == INTERSTITIAL_STATE::LOAD_SUCCESS;
    if (isReady && Controller::Level::IsEnableLevelInterAds()) {
        ads.ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, {}, continuation);
    } else {
        Call(continuation);
    }
}

}  // namespace AfterResult
