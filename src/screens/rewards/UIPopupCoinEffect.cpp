/*
 * Aims the fly-in at the gem icon and moves amounts from prevCoin to the coin balance.
 */
#include "screens/rewards/UIPopupCoinEffect.h"

#include "data/controllers/UserController.h"
#include "engine/scene/Fields.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupCoinEffect);

const Node& UIPopupCoinEffect::TargetIcon() const {
    return *m_uiGem->GetGemIconTrans();
}

void UIPopupCoinEffect::MoveShare(int share) {
    // With 2 left pending, a share of 5 moves only 2.
    share = std::min(share, Data::User::Saved().prevCoin);
    Controller::User::AddPrevCoin(-share);
    Controller::User::AddCoin(share);
}

void UIPopupCoinEffect::MoveRest() {
    Controller::User::CheckPrevCoin();
}
