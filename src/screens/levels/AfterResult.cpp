/*
 * Decides what comes between a level's result and the next screen. The next level and the retry
 * both pass through ShowInterstitial, which hands control on whether or not an advertisement is
 * shown. The lobby road chooses between the daily gifts, a plain load and a load that carries the
 * advertisement check with it.
 */
#include "screens/levels/AfterResult.h"

#include "data/controllers/DailyFreeController.h"
#include "data/controllers/IngameController.h"
#include "data/controllers/LevelController.h"
#include "data/views/PassData.h"
#include "engine/core/Random.h"
#include "screens/daily/UIPopupDailyFree.h"
#include "screens/levels/UIPopupReady.h"
#include "screens/pass/UIPopupPassCash.h"
#include "screens/pass/UIPopupPassCoin.h"
#include "services/ads/AdManager.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/ui/Interstitial.h"

namespace AfterResult {

namespace {

void OpenReady() {
    OpenPopup<UIPopupReady>();
}

/// The pass that has a step at this level, or either when both have. Nothing when there is none.
UIPopupPass* OpenPassOf(int level) {
    const bool isCoinLevel = Data::Pass::isEnablePassCoinLevel(level);
    const bool isCashLevel = Data::Pass::isEnablePassCashLevel(level);
    // With a cash step alone the draw is skipped. With both steps, a draw of 1 opens the cash pass
    // and anything else falls through to the coin pass.
    if (isCashLevel && (!isCoinLevel || Random::Range(0, 2) == 1)) return OpenPopup<UIPopupPassCash>();
    return isCoinLevel ? OpenPopup<UIPopupPassCoin>() : nullptr;
}

void LoadLobby() {
    UIManager::Instance().SetScene<SceneLobby>();
}

void LoadLobbyAfterGifts() {
    // The lobby waits for the gifts to close. If the popup does not open there is nothing to wait
    // for, so the lobby loads at once.
    if (UIPopupDailyFree* gifts = OpenPopup<UIPopupDailyFree>()) return gifts->SetCloseEvent(LoadLobby);
    LoadLobby();
}

void LoadLobbyAfterInterstitial() {
    UIManager::Instance().SetScene<SceneLobby>(Interstitial::WhileDark(Controller::Level::IsEnableLevelInterAds));
}

}  // namespace

void GoToNextLevel() {
    // Both values are taken before SetLevel moves on and are captured by copy, because the
    // continuation may run after an advertisement. After a first clear of level 7 the pass is
    // looked up for 7, while the ready popup opens on 8.
    const int cleared = Data::Ingame::level;
    const bool isFirstClear = Data::Ingame::isFirstClearMap;
    Controller::Ingame::SetLevel(cleared + 1);
    ShowInterstitial([=] {
        UIPopupPass* pass = isFirstClear ? OpenPassOf(cleared) : nullptr;
        pass ? pass->SetCloseAction(OpenReady) : OpenReady();
    });
}

void Retry() {
    ShowInterstitial(OpenReady);
}

void GoToLobby() {
    if (!Controller::DailyFree::IsGiftLeft()) {
        LoadLobbyAfterInterstitial();
    } else if (Random::Range(0, 2) == 0) {
        LoadLobbyAfterGifts();
    } else {
        LoadLobby();
    }
}

void ShowInterstitial(const Action& continuation) {
    AdManager& ads = AdManager::Instance();
    const bool isReady = ads.GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) == INTERSTITIAL_STATE::LOAD_SUCCESS;
    // The order matters: when nothing is loaded, && skips the call to IsEnableLevelInterAds, and
    // so that result is left out of the count.
    if (isReady && Controller::Level::IsEnableLevelInterAds()) {
        ads.ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, {}, continuation);
    } else {
        Call(continuation);
    }
}

}  // namespace AfterResult
