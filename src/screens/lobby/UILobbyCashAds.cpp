/*
 * Moves a clickable bubble sideways when the place controller announces it, and hides it at the
 * end of its way. A click opens the offer and halts the bubble; the offer's answer either hides it
 * or lets it move on. m_enableMove carries that pause from the handlers to the Drift routine.
 */
#include "screens/lobby/UILobbyCashAds.h"

#include "data/controllers/PlaceController.h"
#include "engine/core/Time.h"
#include "screens/lobby/UIPopupCashAds.h"
#include "shell/ui/Screens.h"

namespace {

constexpr float kPixelsPerSecond = 100;
/// The middle of the bubble's way, on the widget's parent.
constexpr float kHalfwayX = 50;

}  // namespace

REGISTER_COMPONENT(UILobbyCashAds, m_btnClick);

void UILobbyCashAds::OnActivate() {
    Bind(m_btnClick, &UILobbyCashAds::OnClickBubble);
    Listen(Controller::Place::m_eventAppearAdsCash, &UILobbyCashAds::AppearCashAds);
    m_btnClick->SetActive(false);
}

void UILobbyCashAds::AppearCashAds() {
    m_btnClick->GetNode().SetLocalPosition(Vec3(0));
    m_btnClick->SetActive(true);
    Restart(m_drift, Drift());
}

Routine UILobbyCashAds::Drift() {
    // A rewarded offer leaves the flag false, so a new drift has to set it.
    m_enableMove = true;
    // The way is symmetric about kHalfwayX: for a widget at x = -400 it is (50 + 400) * 2 = 900
    // long, which takes 9 seconds without a pause.
    const float target = (kHalfwayX - GetNode().LocalPosition().x) * 2;
    for (float x = 0; x < target;) {
        if (m_enableMove) {
            x += kPixelsPerSecond * Time::Delta();
            m_btnClick->GetNode().SetLocalPosition(Vec3(x, 0, 0));
        }
        co_await NextFrame();
    }
    m_btnClick->SetActive(false);
}

void UILobbyCashAds::OnClickBubble() {
    UIPopupCashAds* offer = OpenPopup<UIPopupCashAds>();
    // Without an offer nothing would call back to release the bubble, so it isn't halted.
    if (!offer) return;
    offer->SetAction(Callback(&UILobbyCashAds::CallbackShowReward));
    m_enableMove = false;
}

void UILobbyCashAds::CallbackShowReward(bool isRewarded) {
    if (isRewarded) {
        m_btnClick->SetActive(false);
    } else {
        m_enableMove = true;
    }
}
