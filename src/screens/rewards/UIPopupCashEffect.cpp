/*
 * Aims the fly-in at the cash icon and moves amounts from prevCash to the cash balance.
 */
#include "screens/rewards/UIPopupCashEffect.h"

#include "data/controllers/UserController.h"
#include "engine/scene/Fields.h"
#include "shell/ui/UICash.h"

REGISTER_COMPONENT(UIPopupCashEffect);

const Node& UIPopupCashEffect::TargetIcon() const {
    return *m_uiCash->GetTransCashIcon();
}

void UIPopupCashEffect::MoveShare(int share) {
    // With 4 left pending, a share of 6 moves only 4.
    share = std::min(share, Data::User::Saved().prevCash);
    Controller::User::AddPrevCash(-share);
    Controller::User::AddCash(share);
}

void UIPopupCashEffect::MoveRest() {
    Controller::User::CheckPrevCash();
}
