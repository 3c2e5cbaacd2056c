/*
 * Presents the spy in Data::Spy::selectSpy as a looping figure, with a title and an explanation.
 * The close and confirm buttons both do no more than close the popup.
 */
#include "screens/spies/UIPopupSpyGet.h"

#include "data/views/SpyData.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(UIPopupSpyGet, m_textTitle, m_btnClose, m_figure, m_textExplain, m_btnConfirm, m_textConfirm);

void UIPopupSpyGet::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupSpyGet::SetTranslate);
    // Without a selected spy the figure is left as it is.
    if (Data::Spy::selectSpy) m_figure->Present(*Data::Spy::selectSpy, /*isLoop=*/true);
}

void UIPopupSpyGet::AddButtonEvent() {
    BindClose(m_btnClose);
    Bind(m_btnConfirm, &UIPopupSpyGet::Close);
}

void UIPopupSpyGet::SetTranslate() {
    SetLabel(m_textTitle, "Normal99");
    SetLabel(m_textExplain, "Normal234");
    SetLabel(m_textConfirm, "Normal09");
}
