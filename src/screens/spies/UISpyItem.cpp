/*
 * Draws one spy's row from its saved state and passes on two kinds of click, from m_btnSpy and
 * from m_btnAds. SetData keeps the spy and both actions, and Report hands the spy to the action
 * that belongs to the button.
 */
#include "screens/spies/UISpyItem.h"

#include "data/views/SpyData.h"
#include "data/views/UserData.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UISpyItem, m_btnSpy, m_objLock, m_objSelected, m_textLevel, m_imgSpy, m_btnAds, m_textFree);

void UISpyItem::OnActivate() {
    Bind(m_btnSpy, [this] { Report(m_actionClick); });
    Bind(m_btnAds, [this] { Report(m_actionClickAds); });
    FollowLanguage(&UISpyItem::SetTranslate);
}

void UISpyItem::SetData(const SpyData& spyData, OnClick actionClick, OnClick actionClickAds) {
    m_spyData = &spyData;
    m_actionClick = std::move(actionClick);
    m_actionClickAds = std::move(actionClickAds);

    // WAIT shows the button and the lock, ENABLE_REWARD the button alone, and COMPLETE neither.
    m_btnAds->SetActive(spyData.saveSpy->state != REWARD_STATE::COMPLETE);
    m_objLock->SetActive(spyData.saveSpy->state == REWARD_STATE::WAIT);
    m_objSelected->SetActive(spyData.index == Data::User::Saved().spyIndex);
    m_imgSpy->SetSprite(SpriteManager::GetSpy(spyData.index));
    SetTranslate();
}

void UISpyItem::SetTranslate() {
    SetLabel(m_textFree, "Normal20");
    if (m_spyData) SetWords(m_textLevel, Format("{0} {1}", Translate("Normal23"), m_spyData->openLevel));
}

// SetData sets the spy before the actions, so a filled action also means that m_spyData is set.
void UISpyItem::Report(const OnClick& action) const {
    // A copy, because choosing a spy refills this very row.
    if (const OnClick running = action) running(*m_spyData);
}
