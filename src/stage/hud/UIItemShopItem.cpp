/*
 * Fills a shop row either as a priced booster or as an advertisement offer; Fill sets up what both
 * share, and m_isAds remembers which it is. ChangeData later counts the figure up to a grown
 * stock. For the offer, SetAdsTimer and the ShowRestTime routine take turns: the first starts the
 * countdown, whose end calls back to show the offer as open.
 */
#include "stage/hud/UIItemShopItem.h"

#include "data/controllers/UserController.h"
#include "data/views/ItemData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Calendar.h"
#include "engine/core/TimeUnits.h"
#include "services/ads/AdManager.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/Screens.h"

namespace {

constexpr float kCountStepSeconds = 0.2f;
constexpr float kTimerTickSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(UIItemShopItem, m_btnBuyItem, m_animGetEffect, m_imgItemIcon, m_textItemName, m_textItemCount,
                   m_objPrice, m_textPrice, m_animAdsEffect, m_objAds, m_rectAdsIcon, m_textFreeExplain, m_textFree,
                   m_textRemainAdsTime, m_objNoAds);

// The stored time lies ahead while the offer rests, so the result shrinks as time passes and turns
// negative afterwards.
double UIItemShopItem::AdsRestSeconds() {
    return Data::User::Local().ingameItemShopAdsTime.SecondsSince(Calendar::Now());
}

void UIItemShopItem::OnActivate() {
    FollowLanguage(&UIItemShopItem::SetTranslate);
    Listen(AdManager::Instance().m_eventChangeRewardState, [this](REWARD_AD_STATE) { ChangeAdsState(); });
    Bind(m_btnBuyItem, &UIItemShopItem::OnClickBuyItem, Click::Silent);
}

void UIItemShopItem::OnClickBuyItem() {
    if (m_itemData) m_actionClick(*m_itemData);
}

void UIItemShopItem::SetData(const ItemData& itemData, ClickAction actionClick) {
    Fill(itemData, /*isAds=*/false, std::move(actionClick));
    ShowCount(m_prevCount);
    m_textPrice->SetNumber(itemData.price);
    ChangeAdsState();
}

void UIItemShopItem::SetAdsData(ITEM_TYPE type, ClickAction actionClick) {
    Fill(*Data::Item::GetItemData(type), /*isAds=*/true, std::move(actionClick));
    ShowCount(1);
    SetAdsTimer();
}

void UIItemShopItem::Fill(const ItemData& itemData, bool isAds, ClickAction actionClick) {
    // Kept as a pointer, through which AddEffect and the click read later, so the item must
    // outlive the row's use of it.
    m_itemData = &itemData;
    m_isAds = isAds;
    m_actionClick = std::move(actionClick);
    m_prevCount = itemData.saveData->count;
    m_imgItemIcon->SetSprite(SpriteManager::GetItem(itemData.type));
    m_objAds->SetActive(isAds);
    m_textFreeExplain->SetActive(isAds);
    m_objPrice->SetActive(!isAds);
    m_textItemName->SetActive(!isAds);
    SetTranslate();
}

void UIItemShopItem::SetTranslate() {
    SetLabel(m_textFree, "Normal20");
    SetLabel(m_textFreeExplain, "Normal163");
    // A language change may come before the row has an item. Fill calls this again once there is
    // one.
    if (m_itemData) SetLabel(m_textItemName, m_itemData->name);
}

void UIItemShopItem::ShowCount(int count) {
    m_textItemCount->SetText(Format("x{0}", count));
}

void UIItemShopItem::ChangeData() {
    // A running count reads the stock anew at each step and so takes in further purchases. A
    // second routine beside it would advance m_prevCount twice as fast.
    if (!m_coroutineAddEffect) m_coroutineAddEffect = Start(AddEffect());
}

Routine UIItemShopItem::AddEffect() {
    // With 2 on show and a stock of 5, this shows x3, x4 and x5, 0.2 seconds apart.
    while (m_prevCount < m_itemData->saveData->count) {
        ShowCount(++m_prevCount);
        m_animGetEffect->Play("ItemAddAnimation");
        co_await Seconds(kCountStepSeconds);
    }
}

void UIItemShopItem::SetAdsTimer() {
    const bool isReady = AdsRestSeconds() <= 0;
    m_textFree->SetActive(isReady);
    m_rectAdsIcon->SetActive(isReady);
    m_textRemainAdsTime->SetActive(!isReady);
    ChangeAdsState();
    if (!isReady) Restart(m_coroutineTimer, ShowRestTime());
}

Routine UIItemShopItem::ShowRestTime() {
    // SetAdsTimer starts this only with time left, so the first pass needs no check.
    do {
        // The fraction is dropped, so 125.7 seconds show as 02:05.
        const int seconds = static_cast<int>(AdsRestSeconds());
        m_textRemainAdsTime->SetText(Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
        co_await Seconds(kTimerTickSeconds);
        Controller::User::CheckAdsRewardTime();
    } while (AdsRestSeconds() > 0);
    // The rest has run out by now, so this call opens the offer and starts no new countdown.
    SetAdsTimer();
}

void UIItemShopItem::ChangeAdsState() {
    const bool isLoaded = RewardedOffer::IsReady();
    // A priced row needs no advertisement, so the sign that none is loaded stays off there.
    m_objNoAds->SetActive(m_isAds && !isLoaded);
    m_animAdsEffect->Play(isLoaded && AdsRestSeconds() <= 0 ? "AdsButtonAnimation" : "AdsButtonIdleAnimation");
}
