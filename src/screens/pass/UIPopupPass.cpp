/*
 * Runs a pass popup whose rows, texts, claim function and store product come from the subclass
 * through GetKind. Opening it reads the ownership and the last cleared level, then reloads the
 * list, which gets its cells through the delegate set in OnCreate. A tap on a cell comes back to a
 * callback here, which checks it and passes it to Claim, or to OfferReward first if the pass is
 * not owned.
 */
#include "screens/pass/UIPopupPass.h"

#include <utility>

#include "data/views/LevelData.h"
#include "data/views/PassData.h"
#include "data/views/ShopData.h"
#include "engine/ui/RecyclingList.h"
#include "screens/pass/UIPassItem.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "services/ads/AdManager.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

namespace {

constexpr float kRowHeight = 100;
constexpr int kReachedRowsShown = 3;

}  // namespace

REGISTER_COMPONENT(UIPopupPass, m_transRootCoin, m_textTitle, m_textExplain, m_btnClose, scroller);

int UIPopupPass::FirstRowShown(const std::vector<PassData>& rows, int lastClearLevel) {
    const auto locked = std::ranges::find_if(rows, [=](const PassData& row) { return row.level > lastClearLevel; });
    // The rows must be sorted by rising level. With the first locked row at index 5 the list opens
    // at 5 - 3 = 2; at index 1 the result is held at 0.
    return locked == rows.end() ? 0 : std::max(0, static_cast<int>(locked - rows.begin()) - kReachedRowsShown);
}

void UIPopupPass::OnCreate() {
    Base::OnCreate();
    scroller->SetDelegate({.cellCount = [this] { return static_cast<int>(GetKind().rows.size()); },
                           .cellSize = [](int) { return kRowHeight; },
                           .cellView = [this](int row) { return GetCellView(row); }});
}

void UIPopupPass::OnActivate() {
    Base::OnActivate();
    AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    UIGem::Under(m_transRootCoin, ShopButton::On);
    UICash::Under(m_transRootCoin, ShopButton::On);
    FollowLanguage(&UIPopupPass::SetTranslate);

    // Both values are set before the reload, because GetCellView hands them to the cells.
    m_isPurchased = Data::Shop::IsOwned(GetKind().product);
    m_lastClearLevel = Data::Level::GetLastClearLevel();
    scroller->Reload();
    scroller->JumpTo(FirstRowShown(GetKind().rows, m_lastClearLevel));
}

void UIPopupPass::AddButtonEvent() {
    BindClose(m_btnClose);
}

void UIPopupPass::OnCompleteCloseAniamtion() {
    // Taken out first, because OnDeactivate empties the field and the local copy has to survive
    // that.
    const Action actionClose = std::exchange(m_actionClose, {});
    Base::OnCompleteCloseAniamtion();
    Call(actionClose);
}

void UIPopupPass::OnDeactivate() {
    Base::OnDeactivate();
    m_actionClose = {};
    // Still switched on itself, the pass was not closed: the game is ending around it.
    if (!GetNode().IsActiveSelf()) AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
}

void UIPopupPass::SetTranslate() {
    SetLabel(m_textTitle, GetKind().titleKey);
    SetLabel(m_textExplain, GetKind().explainKey);
}

Component* UIPopupPass::GetCellView(int row) {
    auto* cell = scroller->TakeCell<UIPassItem>();
    if (!cell) return nullptr;
    cell->SetData(GetKind().rows[row], m_lastClearLevel, m_isPurchased, Callback(&UIPopupPass::CallbackClickPremium),
                  Callback(&UIPopupPass::CallbackClickFree));
    return cell;
}

void UIPopupPass::CallbackClickFree(const PassData& passData) {
    // A level equal to the last cleared one counts as reached: with 10 cleared, a row of level 10
    // passes and one of level 11 does not.
    if (passData.saveData->getFree || m_lastClearLevel < passData.level) return;
    Claim(passData, /*isFree=*/true);
}

void UIPopupPass::CallbackClickPremium(const PassData& passData) {
    if (passData.saveData->getPremium || m_lastClearLevel < passData.level) return;
    if (m_isPurchased) return Claim(passData, /*isFree=*/false);
    // The lambda holds a reference, so the row must stay where it is until the offer is over.
    OfferReward(GetKind().stageLogCode, [this, &passData] { CallbackCompleteAds(passData); });
}

void UIPopupPass::Claim(const PassData& passData, bool isFree) {
    GetKind().claim(passData, isFree);
    OpenPopup<UIPopupRewardEffect>(passData.type, isFree ? passData.freeRewardCount : passData.payRewardCount);
}
