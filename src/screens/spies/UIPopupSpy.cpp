/*
 * Shows the spies as rows and one of them as a large figure. SetData presents the selected spy and
 * refills the rows, and it follows the spy-change event, so a choice made here comes back as a
 * redraw. The rows' second action leads to the card game by way of UIPopupSpyNew.
 */
#include "screens/spies/UIPopupSpy.h"

#include "data/controllers/SpyController.h"
#include "data/views/UserData.h"
#include "screens/spies/UIPopupSpyNew.h"
#include "screens/spies/UISpyItem.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(UIPopupSpy, m_transRootUIGem, m_textTitle, m_btnBack, m_figure, m_transRootSpyItem);

void UIPopupSpy::OnActivate() {
    Base::OnActivate();
    Listen(m_figure->m_eventComplete, &UIPopupSpy::CallbackAnimEnd);
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
    // Nothing else in this class calls SetData, so the first fill comes from here too.
    Follow(Controller::Spy::m_eventChangeSpy, &UIPopupSpy::SetData);
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal235"); });
}

void UIPopupSpy::AddButtonEvent() {
    BindClose(m_btnBack);
}

void UIPopupSpy::SetData() {
    CallbackClickSpy(UISpyFigure::SelectedSpy());
    ShowRows(m_arraySpys, m_transRootSpyItem, Data::Spy::spyDatas, Callback(&UIPopupSpy::CallbackClickSpy),
             Callback(&UIPopupSpy::CallbackClickAds));
}

void UIPopupSpy::CallbackClickSpy(const SpyData& spy) {
    m_figure->Present(spy, /*isLoop=*/false);
    // SetData calls this method on each redraw; the index test keeps that from selecting the same
    // spy again.
    if (spy.saveSpy->state == REWARD_STATE::COMPLETE && spy.index != Data::User::Saved().spyIndex) {
        Controller::Spy::SelectSpy(spy.index);
    }
}

void UIPopupSpy::CallbackClickAds(const SpyData& spy) {
    if (spy.saveSpy->state != REWARD_STATE::ENABLE_REWARD) return;
    // Set before the popup opens, since the card table and the prize popup further on read the spy
    // from here.
    Data::Spy::selectSpy = &spy;
    OpenPopup<UIPopupSpyNew>(spy);
}

void UIPopupSpy::CallbackAnimEnd(const std::string& animation) {
    if (animation != "idle") m_figure->PlayIdle(/*isLoop=*/false);
}
