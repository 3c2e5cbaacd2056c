/*
 * Shows either the next spy that isn't open yet, with the player's progress toward its level, or a
 * spy that is open and waiting. SetProgress makes the choice and keeps it in m_spyNewData, which
 * the button's handler and SetTranslate read later.
 */
#include "screens/levels/UIResultSpy.h"

#include "data/controllers/SpyController.h"
#include "data/views/LevelData.h"
#include "data/views/SpyData.h"
#include "screens/spies/UIPopupSpy.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(UIResultSpy, m_maxGaugeValue, m_btnSpy, m_figure, m_rectPlaceGague, m_textSpyGaugeValue, m_textSpy);

void UIResultSpy::OnActivate() {
    Bind(m_btnSpy, [this] {
        UIPopupSpy* collection = OpenPopup<UIPopupSpy>();
        // With no spy waiting, the collection simply opens.
        if (collection && m_spyNewData) collection->CallbackClickAds(*m_spyNewData);
    });
    Follow(Controller::Spy::m_eventCompleteSpy, &UIResultSpy::SetProgress);
    FollowLanguage(&UIResultSpy::SetTranslate);
}

void UIResultSpy::SetProgress() {
    const SpyData& next = *Data::Spy::GetNotOpenSpyByLowLevel();
    m_spyNewData = Data::Spy::GetOpenSpyByLowLevel();

    const int cleared = Data::Level::GetLastClearLevel();
    // The share stops at 1: 30 cleared of 40 gives 0.75, and 45 of 40 gives 1. The text below
    // isn't capped and would read 45/40.
    const float share = cleared < next.openLevel ? static_cast<float>(cleared) / next.openLevel : 1;
    m_textSpyGaugeValue->SetText(Format("{0}/{1}", cleared, next.openLevel));
    m_rectPlaceGague->SetWidth(share * m_maxGaugeValue);

    m_figure->SetSpy(m_spyNewData ? *m_spyNewData : next);
    if (m_spyNewData) m_figure->PlayHappy(/*isLoop=*/true);
    // The label depends on m_spyNewData, which may just have changed, so it can't wait for a
    // change of language.
    SetTranslate();
}

void UIResultSpy::SetTranslate() {
    SetLabel(m_textSpy, m_spyNewData ? "Normal227" : "Normal226");
}
