/*
 * Offers a rewarded advertisement when one is loaded, and logs a stage code against a level. Show
 * tests readiness itself, so a caller need not ask first.
 */
#include "shell/ui/RewardedOffer.h"

#include "data/views/IngameData.h"
#include "data/views/LevelData.h"
#include "services/ads/AdManager.h"
#include "services/stagelog/qxStageLogMng.h"
#include "shell/translation/TranslateManager.h"
#include "shell/ui/UIPopupNotice.h"

namespace RewardedOffer {

bool IsReady() {
    return AdManager::Instance().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS;
}

bool Show(Action onRewarded, Action onClose) {
    if (!IsReady()) {
        UIPopupNotice::Tell(Translate("Normal196"));
        return false;
    }
    // The closing action goes in ahead of the rewarded one, the reverse of Show's own parameters.
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, std::move(onClose), std::move(onRewarded));
    return true;
}

void Record(std::string_view stageLogCode) {
    // There must be a last open level by now.
    qxStageLogMng::inst().Stage(Data::Level::GetLastOpenLevelData()->level, stageLogCode, 1);
}

void RecordInLevel(std::string_view stageLogCode) {
    qxStageLogMng::inst().Stage(Data::Ingame::level, stageLogCode, 1);
}

}  // namespace RewardedOffer
