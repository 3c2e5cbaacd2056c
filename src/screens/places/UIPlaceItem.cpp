/*
 * Fills one catalogue row with a decoration and reports taps on it. The saved state decides
 * between lock, active button and a hidden row. After a purchase the owner calls ShowButtonEffect,
 * which waits, shrinks the row and then reports back.
 */
#include "screens/places/UIPlaceItem.h"

#include "data/views/PlaceData.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"
#include "util/Tween.h"

namespace {

constexpr float kShrinkDelaySeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
constexpr Vec3 kSoldScale{0.6f, 0.6f, 1};

}  // namespace

REGISTER_COMPONENT(UIPlaceItem, m_btnClick, m_imgIcon, m_textName, m_textPrice, m_objLock, m_curveComplete);

void UIPlaceItem::OnActivate() {
    Bind(m_btnClick, [this] {
        if (m_actionClick) m_actionClick(*m_placeItemData);
    });
    FollowLanguage(&UIPlaceItem::SetTranslate);
}

void UIPlaceItem::SetData(PLACE_TYPE type, const PlaceItemData& placeItemData, OnClick actionClick) {
    m_placeItemData = &placeItemData;
    m_actionClick = std::move(actionClick);

    // Rows are filled again on a later opening, and ButtonEffect leaves a sold one at 0.6 of its
    // size.
    GetNode().SetScale(1);
    m_imgIcon->SetSprite(SpriteManager::GetPlaceItemIcon(type, placeItemData.index));
    m_textPrice->SetText(Format("{0:#,0}", placeItemData.price));
    m_objLock->SetActive(placeItemData.saveData->state == LOCK_STATE::CLOSE);
    m_btnClick->SetInteractable(placeItemData.saveData->state == LOCK_STATE::OPEN);
    SetActive(!placeItemData.IsBought());
    SetTranslate();
}

void UIPlaceItem::SetTranslate() {
    // A language change can come before SetData has given the row an item.
    if (m_placeItemData) SetLabel(m_textName, m_placeItemData->translate);
}

void UIPlaceItem::ShowButtonEffect(Action onComplete) {
    Start(ButtonEffect(std::move(onComplete)));
}

Routine UIPlaceItem::ButtonEffect(Action onComplete) {
    co_await Seconds(kShrinkDelaySeconds);
    // With the delay before it, the shrinking ends about 0.6 seconds after the start, and the
    // tween then runs onComplete.
    co_await Util::Tween::TweenScale(&GetNode(), Vec3(1), kSoldScale, kShrinkSeconds, m_curveComplete, onComplete);
}
