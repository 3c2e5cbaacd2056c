/*
 * Lists all places as islands and opens a preview of a finished one when it is tapped. Each
 * opening fills the rows again from the saved states and scrolls to the current place.
 */
#include "screens/places/UIPopupMap.h"

#include "data/views/PlaceData.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "screens/places/UIMapItem.h"
#include "screens/places/UIPopupPlacePreview.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupMap, m_transRootCoin, m_textTitle, m_btnClose, m_scrollView, m_transRootItem);

void UIPopupMap::OnActivate() {
    Base::OnActivate();
    UIGem::Under(m_transRootCoin, ShopButton::On);
    UICash::Under(m_transRootCoin, ShopButton::Off);
    SetData();
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal236"); });
}

void UIPopupMap::AddButtonEvent() {
    BindClose(m_btnClose);
}

void UIPopupMap::SetData() {
    const std::vector<PlaceData>& places = Data::Place::placeDatas;
    BuildRows(m_arrayMapItem, places.size(), m_transRootItem);
    // The rows are laid out now, because Reveal below needs their final positions.
    if (auto* grid = m_transRootItem->Get<GridLayout>()) grid->Arrange();
    for (size_t i = 0; i < m_arrayMapItem.size(); ++i) {
        m_arrayMapItem[i]->SetData(places[i], Callback(&UIPopupMap::CallbackClickMap));
        // The current place is found by address, so GetCurrentData has to point into placeDatas.
        if (&places[i] == Data::Place::GetCurrentData()) m_scrollView->Reveal(m_arrayMapItem[i]->GetNode());
    }
}

void UIPopupMap::CallbackClickMap(const PlaceData& placeData) {
    // The island's button is already disabled for other states; this keeps the rule for any other
    // way in.
    if (placeData.saveData->state != LOCK_STATE::COMPLETE) return;
    if (auto* preview = OpenPopup<UIPopupPlacePreview>()) preview->ShowPlace(placeData);
}
