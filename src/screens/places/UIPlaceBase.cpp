/*
 * Shows a place's backdrop, scenery and bought decorations, and animates new decorations and
 * completion effects. OnCreate records the design heights before OnActivate first calls SetBG,
 * which fits everything to the screen and runs again on each resize. SetData sets the resting
 * picture; ShowOpenNewItem builds on it and then grows one decoration from nothing.
 */
#include "screens/places/UIPlaceBase.h"

#include "data/views/PlaceData.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/fitting/UIBackground.h"
#include "util/Tween.h"

namespace {

/// The height that stays where it is on every screen.
constexpr float kFixedHeight = 370;
constexpr float kNewItemSeconds = 1;
constexpr float kEffectSeconds = 0.5f;
constexpr float kBetweenEffectsSeconds = 0.2f;
constexpr float kAfterEffectsSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIPlaceBase, m_imgBG, m_transScenery, m_arrayItems, m_arrayCompleteEffect,
                   Optional(m_arrayChangePositionObject));

UIPlaceBase* UIPlaceBase::Replace(UIPlaceBase* shown, PLACE_TYPE type, Node& root) {
    Destroy(shown);
    UIPlaceBase* view = GetPlace(type);
    // GetPlace gives null for a type without a view, and the caller gets that null back.
    if (view) view->GetNode().SetParent(&root);
    return view;
}

void UIPlaceBase::OnCreate() {
    for (const Node* node : m_arrayChangePositionObject) m_designHeights.push_back(node->AnchoredPosition().y);
}

void UIPlaceBase::OnActivate() {
    Listen(Screen::m_eventResize, &UIPlaceBase::SetBG);
    SetBG();
}

void UIPlaceBase::SetBG() {
    const float growth = UIBackground::Growth();
    m_imgBG->GetNode().SetSize(Screen::kDesignSize * growth);
    m_transScenery->SetScale(growth);
    // The new height is worked out from the recorded one, not the current one. At growth 1 a node
    // gets its design height back, and one designed at 370 stays there at any growth.
    for (size_t i = 0; i < m_designHeights.size(); ++i) {
        Node& node = *m_arrayChangePositionObject[i];
        node.SetAnchoredPosition({node.AnchoredPosition().x, Lerp(kFixedHeight, m_designHeights[i], growth)});
    }
}

void UIPlaceBase::SetData(const PlaceData& placeData) {
    SetBG();
    HideCompleteEffects();
    for (const PlaceItemData& item : placeData.placeItems) {
        DecorationOf(item).SetActive(item.IsBought());
        // Its show may have been cut short.
        DecorationOf(item).SetScale(1);
    }
}

void UIPlaceBase::ShowOpenNewItem(const PlaceData& placeData, const PlaceItemData& newOpenItem,
                                  const Curve& curveNewOpen, Action onComplete) {
    // SetData comes first because it puts the decoration at full scale, which would undo a growth
    // already begun.
    SetData(placeData);
    Grow(&DecorationOf(newOpenItem), kNewItemSeconds, curveNewOpen, std::move(onComplete));
}

// The curve is taken by value because the routine goes on after the call has returned.
Routine UIPlaceBase::ShowCompleteEffect(Curve curveComplete, Action onComplete) {
    HideCompleteEffects();
    for (Node* effect : m_arrayCompleteEffect) {
        // The growth is not awaited, so the effects overlap: three of them start at about 0, 0.2
        // and 0.4 seconds, and onComplete follows at about 1.1, when the last has finished
        // growing.
        Grow(effect, kEffectSeconds, curveComplete);
        co_await Seconds(kBetweenEffectsSeconds);
    }
    co_await Seconds(kAfterEffectsSeconds);
    Call(onComplete);
}

Node& UIPlaceBase::DecorationOf(const PlaceItemData& item) const {
    // The item's index must match the order of m_arrayItems; at() throws if there is no such
    // decoration.
    return *m_arrayItems.at(item.index);
}

void UIPlaceBase::HideCompleteEffects() {
    for (Node* effect : m_arrayCompleteEffect) effect->SetActive(false);
}

void UIPlaceBase::Grow(Node* node, float seconds, const Curve& curve, Action onComplete) {
    Start(Util::Tween::TweenScale(node, {0, 0, 1}, {1, 1, 1}, seconds, curve, std::move(onComplete)));
    node->SetActive(true);
}
