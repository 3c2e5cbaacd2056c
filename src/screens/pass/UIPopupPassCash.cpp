/*
 * Supplies the cash rows, the claim function, the label keys, the log code and the store product
 * with which the shared pass popup becomes the cash pass.
 */
#include "screens/pass/UIPopupPassCash.h"

#include "data/controllers/PassController.h"
#include "engine/scene/Fields.h"
#include "services/stagelog/BrisvaneDefineKey.h"

REGISTER_COMPONENT(UIPopupPassCash);

UIPopupPass::Kind UIPopupPassCash::GetKind() const {
    return {.rows = Data::Pass::passCashDatas,
            .claim = Controller::Pass::GetRewardCash,
            .titleKey = "Normal301",
            .explainKey = "Normal215",
            .stageLogCode = BrisvaneDefineKey::AD_PASS_CASH,
            .product = INAPP_TYPE::PASS_CASH};
}
