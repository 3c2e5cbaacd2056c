/*
 * Shows a place full screen in one of three ways: a finished place again, a newly bought
 * decoration, or the last decoration followed by the completion effects and the reward. Each way
 * starts with Prepare, which hides the buttons and effects and loads the view, and then passes
 * from step to step through callbacks. Leave closes the popup, and OnDeactivate runs the action
 * stored by the caller.
 */
#include "screens/places/UIPopupPlacePreview.h"

#include <utility>

#include "data/views/PlaceData.h"
#include "screens/places/UIPlaceBase.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "shell/ui/Screens.h"

namespace {

constexpr float kLingerSeconds = 1;

void ShowUndoubledReward(REWARD_TYPE type, int count, Action actionOK) {
    OpenPopup<UIPopupRewardEffect>(type, count, /*index=*/0, /*multiple=*/0, std::move(actionOK));
}

}  // namespace

REGISTER_COMPONENT(UIPopupPlacePreview, m_transRoot, m_objNewItemEffect, m_objCompletion, m_textCompletion, m_objReward,
                   m_textRewardCoin, m_textRewardCash, m_btnOK, m_textOK, m_btnGet, m_textGet, m_curveNewOpen,
                   m_curveComplete);

void UIPopupPlacePreview::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupPlacePreview::SetTranslate);
    AddButtonEvent();
}

void UIPopupPlacePreview::AddButtonEvent() {
    Bind(m_btnOK, &UIPopupPlacePreview::Leave);
    Bind(m_btnGet, &UIPopupPlacePreview::OnClickGet);
}

void UIPopupPlacePreview::OnDeactivate() {
    Base::OnDeactivate();
    // Emptied before it is called, so the action runs once and one that is stored during the call
    // is kept.
    Call(std::exchange(m_actionOnClose, {}));
}

void UIPopupPlacePreview::SetTranslate() {
    SetLabel(m_textOK, "Normal09");
    SetLabel(m_textGet, "Normal232");
    SetLabel(m_textCompletion, "Normal233");
}

void UIPopupPlacePreview::ShowPlace(const PlaceData& placeData) {
    if (!Prepare(placeData)) return Leave();
    m_placeBase->SetData(placeData);
    Start(m_placeBase->ShowCompleteEffect(m_curveComplete, [this] { m_btnOK->SetActive(true); }));
}

void UIPopupPlacePreview::OpenNewItem(const PlaceData& placeData, const PlaceItemData& placeItemData,
                                      Action onComplete) {
    // Stored before Prepare, so that the caller's action still runs when there is no view and the
    // popup leaves at once.
    m_actionOnClose = std::move(onComplete);
    if (!Prepare(placeData)) return Leave();
    ShowNewItem(placeItemData, [this] { Leave(); });
}

void UIPopupPlacePreview::CompletePlace(const PlaceData& placeData, const PlaceItemData& placeItemData,
                                        Action onComplete) {
    m_actionOnClose = std::move(onComplete);
    PlayEffectSound(SOUND_EFFECT_TYPE::place_complete);
    m_textRewardCoin->SetNumber(placeData.coin);
    m_textRewardCash->SetNumber(placeData.cash);
    // Without a view the animations are skipped, but the reward is still offered.
    if (!Prepare(placeData)) return ShowReward();
    // The new decoration grows and lingers first, then the completion effects play, and the get
    // button appears last.
    ShowNewItem(placeItemData,
                [this] { Start(m_placeBase->ShowCompleteEffect(m_curveComplete, [this] { ShowReward(); })); });
}

bool UIPopupPlacePreview::Prepare(const PlaceData& placeData) {
    m_placeData = &placeData;
    for (Node* node : {&m_btnOK->GetNode(), &m_btnGet->GetNode(), m_objCompletion, m_objReward, m_objNewItemEffect}) {
        node->SetActive(false);
    }
    LoadPlace(placeData.type);
    return m_placeBase != nullptr;
}

void UIPopupPlacePreview::LoadPlace(PLACE_TYPE type) {
    // The same type keeps its view, and the callers then refresh it through SetData or
    // ShowOpenNewItem.
    if (type == m_type) return;
    m_type = type;
    m_placeBase = UIPlaceBase::Replace(m_placeBase, type, *m_transRoot);
}

void UIPopupPlacePreview::ShowNewItem(const PlaceItemData& placeItemData, Action next) {
    // The action is captured by value, since it is needed long after this call has returned.
    m_placeBase->ShowOpenNewItem(*m_placeData, placeItemData, m_curveNewOpen, [this, next] { Start(Linger(next)); });
    // The effect lies outside the place's view, so it is put on the decoration by world position.
    m_objNewItemEffect->SetWorldPosition(m_placeBase->DecorationOf(placeItemData).WorldPosition());
    m_objNewItemEffect->SetActive(true);
}

Routine UIPopupPlacePreview::Linger(Action next) {
    co_await Seconds(kLingerSeconds);
    next();
}

void UIPopupPlacePreview::ShowReward() {
    m_objCompletion->SetActive(true);
    m_objReward->SetActive(true);
    m_btnGet->SetActive(true);
}

void UIPopupPlacePreview::OnClickGet() {
    // The two rewards are shown in turn: confirming the coins opens the cash, and confirming the
    // cash closes the preview.
    ShowUndoubledReward(REWARD_TYPE::COIN, m_placeData->coin, Callback([this] {
                            ShowUndoubledReward(REWARD_TYPE::CASH, m_placeData->cash,
                                                Callback(&UIPopupPlacePreview::Leave));
                        }));
}

void UIPopupPlacePreview::Leave() {
    UIManager::Instance().ClosePopup(this);
}
