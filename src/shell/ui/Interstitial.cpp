/*
 * Builds a scene change whose two callbacks share a flag that says whether an advertisement is
 * showing.
 */
#include "shell/ui/Interstitial.h"

#include "services/ads/AdManager.h"

SceneChange Interstitial::WhileDark(std::function<bool()> isDue) {
    // Shared, because the callbacks outlive this call.
    const auto isShowing = std::make_shared<bool>(false);
    SceneChange change;
    change.onCompleteFadeOut = [isShowing, isDue = std::move(isDue)] {
        AdManager& ads = AdManager::Instance();
        if (ads.GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) != INTERSTITIAL_STATE::LOAD_SUCCESS) return;
        if (isDue && !isDue()) return;
        *isShowing = true;
        // The flag is already up, so a callback that runs at once can still lower it.
        ads.ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, {}, [isShowing] { *isShowing = false; });
    };
    change.waitFadeOutUntilTrue = [isShowing] { return !*isShowing; };
    return change;
}
