/*
 * Supplies the coin rows, the claim function, the label keys, the log code and the store product
 * with which the shared pass popup becomes the coin pass.
 */
#include "screens/pass/UIPopupPassCoin.h"

#include "data/controllers/PassController.h"
#include "engine/scene/Fields.h"
#include "services/stagelog/BrisvaneDefineKey.h"

REGISTER_COMPONENT(UIPopupPassCoin);

UIPopupPass::Kind UIPopupPassCoin::GetKind() const {
    return {.rows = Data::Pass::passCoinDatas,
            .claim = Controller::Pass::GetRewardCoin,
            .titleKey = "Normal300",
            .explainKey = "Normal216",
            .stageLogCode = BrisvaneDefineKey::AD_PASS_COIN,
            .product = INAPP_TYPE::PASS_COIN};
}
