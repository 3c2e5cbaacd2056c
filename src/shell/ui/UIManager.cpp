// UIManager's popups. Its scenes are in UIManagerScenes.cpp.
#include "shell/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "shell/ui/UIButtonParticle.h"
#include "shell/ui/UIFadeOutIn.h"
#include "shell/ui/UIPopupBack.h"

REGISTER_COMPONENT(UIManager, m_transRootPopup, m_popupBack, m_btnParticle, fadeOutIn);

UIManager& UIManager::Instance() {
    static Ref<UIManager> instance;
    // Tested on each call, so the template is built on first use and again should the reference be
    // empty.
    if (!instance) instance = Instantiate<UIManager>();
    if (!instance) throw ContentError("the game cannot run without the template UIManager");
    return *instance;
}

void UIManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    m_btnParticle->StopWaitHide();
}

PopupBase* UIManager::OpenPopup(std::string_view className, const Backdrop& backdrop) {
    // Comes before the list changes, so the old top hears it, or the scene when no popup is open.
    SetDeFocus();
    PopupBase* popup = GetPopup(className);
    if (!popup) {
        Log::Error("Open Popup Fail");
        return nullptr;
    }
    SetActivePopup({popup, backdrop});
    SetPopupBack();
    return popup;
}

PopupBase* UIManager::GetPopup(std::string_view className) {
    // One instance is kept for each class, so a popup that opens again still has the fields from
    // last time. A failed load is not kept and is tried anew.
    if (PopupBase* cached = GetCachedPopup(className)) return cached;
    PopupBase* popup = GetLoadPopup(className);
    if (popup) m_listCachedPopup.push_back(popup);
    return popup;
}

PopupBase* UIManager::GetCachedPopup(std::string_view className) const {
    const auto cached = std::ranges::find(m_listCachedPopup, className, &PopupBase::ClassName);
    return cached == m_listCachedPopup.end() ? nullptr : *cached;
}

PopupBase* UIManager::GetLoadPopup(std::string_view path) {
    PopupBase* popup = Instantiate<PopupBase>(path, m_transRootPopup);
    // The cache is searched by class name, so a popup whose class differs from its template's name
    // would never be found there and would be built again at each opening.
    if (popup && popup->ClassName() == path) return popup;
    Destroy(popup);
    Log::Error("No Resources = {}", path);
    return nullptr;
}

void UIManager::SetActivePopup(const PopupData& data) {
    // Activation comes before listing, so code that runs in it does not yet find a newly opened
    // popup among the open ones.
    data.popupBase->SetActive(true);
    AddOpenPopupList(data);
}

void UIManager::AddOpenPopupList(const PopupData& data) {
    // Opening a popup that is already open moves it instead of listing it twice.
    RemoveOpenPopupList(data.popupBase);

    using enum PopupBase::GameTime;
    const auto stopsTime = [](const PopupData& open) { return open.popupBase->UseOfGameTime() == Stops; };
    const bool mustWait = data.popupBase->UseOfGameTime() == Needs;
    // The list runs from bottom to top. If P stops time in [A, P], a popup N that needs time goes
    // in before P, giving [A, N, P]; one that does not need it goes to the end.
    auto place = mustWait ? std::ranges::find_if(m_listOpenPopup, stopsTime) : m_listOpenPopup.end();
    // Sending the new popup and then each one above it to the end makes the nodes' order match the
    // list. In [A, N, P] that moves N, then P, and A stays beneath.
    for (place = m_listOpenPopup.insert(place, data); place != m_listOpenPopup.end(); ++place) {
        place->popupBase->GetNode().SetAsLastSibling();
    }
}

PopupBase* UIManager::GetOpenPopup(std::string_view className) const {
    for (const PopupData& data : m_listOpenPopup) {
        if (data.popupBase->ClassName() == className) return data.popupBase;
    }
    return nullptr;
}

PopupBase* UIManager::GetCurrentOpenPopup() const {
    return m_listOpenPopup.empty() ? nullptr : m_listOpenPopup.back().popupBase;
}

void UIManager::ClosePopup(PopupBase* popup) {
    if (!popup) return Log::Error("No Popup");
    // Only logged: a popup that is not listed is still deactivated.
    if (!IsContainOpenPopup(popup)) Log::Error("Remove Popup Fail(Not In OpenPopupList) : {}", popup->ClassName());
    SetDeFocus();
    popup->SetActive(false);
    // Its deactivation may have opened and closed any popup, itself included.
    if (!popup->IsActive()) {
        // Sent beneath its siblings, so that closed popups do not lie between the open ones.
        popup->GetNode().SetAsFirstSibling();
        RemoveOpenPopupList(popup);
    }
    // Runs after the removal, so it reaches the popup now on top, or the scene when none is left.
    SetFocus();
    SetPopupBack();
}

void UIManager::CloseAllPopup() {
    while (!m_listOpenPopup.empty()) ClosePopup(m_listOpenPopup.front().popupBase);
}

void UIManager::RemoveOpenPopupList(const PopupBase* popup) {
    std::erase_if(m_listOpenPopup, [popup](const PopupData& data) { return data.popupBase == popup; });
}

// The result points into the list, so it must not be kept while popups open or close.
const UIManager::PopupData* UIManager::GetOpenPopupData(const PopupBase* popup) const {
    const auto open = std::ranges::find(m_listOpenPopup, popup, &PopupData::popupBase);
    return open == m_listOpenPopup.end() ? nullptr : &*open;
}

void UIManager::SetPopupBack() {
    // Searched from the top down. If the top popup has isBackSort off, the backdrop takes its
    // place and its settings from the nearest one below that has it on; with none at all it is
    // hidden.
    const auto top = std::find_if(m_listOpenPopup.rbegin(), m_listOpenPopup.rend(),
                                  [](const PopupData& data) { return data.backdrop.isBackSort; });
    SetActivePopupBack(top != m_listOpenPopup.rend());
    if (top == m_listOpenPopup.rend()) return;

    SetBackTransparent(top->backdrop.backAlpha);
    SetBackRaycastTarget(top->backdrop.isBackRaycastTarget);
    Node& back = m_popupBack->GetNode();
    // Moved to the end before the index is read, so that its own move cannot shift the popup. From
    // [back, A, B] this gives [A, B, back]; B is then at 1, and the backdrop put there lands just
    // beneath it: [A, back, B].
    back.SetAsLastSibling();
    back.SetSiblingIndex(top->popupBase->GetNode().SiblingIndex());
}

void UIManager::SetActivePopupBack(bool isActive) {
    m_popupBack->SetActivePopupBack(isActive);
}

void UIManager::SetBackTransparent(float alpha) {
    m_popupBack->SetTransparent(alpha);
}

void UIManager::SetBackRaycastTarget(bool isActive) {
    m_popupBack->SetRaycastTarget(isActive);
}

void UIManager::SetDeFocus() {
    PopupBase* top = GetCurrentOpenPopup();
    // With no popup open, the scene's hook takes the call.
    top ? top->OnDefocus() : Call(m_onDefocusScene);
}

void UIManager::SetFocus() {
    PopupBase* top = GetCurrentOpenPopup();
    top ? top->OnFocus() : Call(m_onFocusScene);
}

// Tells whether anything was there to take the key. A popup hears it even during a scene fade. The
// scene does not, yet the result is still true if it has a hook, so the key counts as taken.
bool UIManager::AndroidBackKey() {
    if (PopupBase* top = GetCurrentOpenPopup()) {
        top->AndroidBackKey();
        return true;
    }
    if (m_sceneFadeState == FADE_STATE::NONE) Call(m_onBackKeyScene);
    return m_onBackKeyScene != nullptr;
}

void UIManager::ShowButtonParticle(Vec2 worldPosi) {
    // All buttons share one sparkle, so a new touch takes it from the last.
    m_btnParticle->ShowParticle(worldPosi);
}
