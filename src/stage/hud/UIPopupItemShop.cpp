/*
 * Fills a list of booster rows, with one more at the end for the advertisement, and handles the
 * ways to get a booster. Single rows and the package act at once on the click. The advertisement
 * takes longer: two reports must both arrive, the booster is then owed, and an icon flies to its
 * row before the stock grows. m_isAdsItemOwed spans that last stretch, and landing, closing,
 * pausing and quitting all settle it through GrantAdsItem. SetData must run first, as it picks the
 * advertised booster and builds the rows.
 */
#include "stage/hud/UIPopupItemShop.h"

#include "data/controllers/ItemController.h"
#include "data/save/Save.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"
#include "stage/hud/Purchase.h"
#include "stage/hud/UIItemShopItem.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr int kPackagePrice = 1000;
constexpr int kPackageCount = 5;
constexpr std::array kPackageItems{ITEM_TYPE::ADD_BALL, ITEM_TYPE::REDUCE_HP, ITEM_TYPE::REMOVE_LASTLINE,
                                   ITEM_TYPE::GUADIAN_BRICK};

constexpr float kRowStep = 115;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightSwell = 2;

Vec3 RowPosition(int index) {
    return {0, -kRowStep * index, 0};
}

BrisvaneDefineKey::Code GetLogKey(ITEM_TYPE type) {
    switch (type) {
        case ITEM_TYPE::REDUCE_HP: return BrisvaneDefineKey::AD_BUY_REDUCE_HP;
        case ITEM_TYPE::ADD_BALL: return BrisvaneDefineKey::AD_BUY_ADD_BALL;
        case ITEM_TYPE::REMOVE_LASTLINE: return BrisvaneDefineKey::AD_BUY_REMOVE_LINE;
        // Every type without a case of its own, GUADIAN_BRICK among them, is logged under this
        // key.
        default: return BrisvaneDefineKey::AD_BUY_GUARDIAN_BRICK;
    }
}

}  // namespace

REGISTER_COMPONENT(UIPopupItemShop, m_transRootUIGem, m_textTitle, m_btnPackage, m_textItemPackage,
                   m_textItemPackagePrice, m_btnClose, m_rectTransRootItems, m_imgAdsEffectIcon, m_objParticleLanding,
                   Optional(m_arrayShopItems));

void UIPopupItemShop::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupItemShop::SetTranslate);
    Listen(Controller::Item::m_eventChangeItemCount, &UIPopupItemShop::ChangeItemCount);
    Listen(Application::m_eventPause, &UIPopupItemShop::SaveAdsItem);
    Listen(Application::m_eventQuit, &UIPopupItemShop::SaveAdsItem);
    m_imgAdsEffectIcon->SetActive(false);
    m_objParticleLanding->SetActive(false);
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
}

void UIPopupItemShop::AddButtonEvent() {
    BindClose(m_btnClose, Click::Silent);
    Bind(m_btnPackage, &UIPopupItemShop::OnClickPackage);
}

void UIPopupItemShop::OnDeactivate() {
    Base::OnDeactivate();
    // Closing during the flight must not cost the player the booster, which is normally paid out
    // at the landing.
    GrantAdsItem();
}

void UIPopupItemShop::SetTranslate() {
    SetLabel(m_textTitle, "Normal13");
    SetLabel(m_textItemPackage, "Normal149");
}

void UIPopupItemShop::SetData(ITEM_TYPE type) {
    m_type = type;
    m_textItemPackagePrice->SetNumber(kPackagePrice);
    CreateItems();
}

void UIPopupItemShop::CreateItems() {
    const std::vector<ItemData>& items = Data::Item::items;
    // The `<=` makes one row more than there are items: four items give five rows, at heights 0 to
    // -460. Rows from an earlier call are kept and only filled again.
    while (m_arrayShopItems.size() <= items.size()) {
        auto* row = Instantiate<UIItemShopItem>(m_rectTransRootItems);
        row->GetNode().SetLocalPosition(RowPosition(static_cast<int>(m_arrayShopItems.size())));
        m_arrayShopItems.push_back(row);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        m_arrayShopItems[i]->SetData(items[i], Callback(&UIPopupItemShop::CallbackBuyItem));
    }
    m_arrayShopItems.back()->SetAdsData(m_type, Callback(&UIPopupItemShop::CallbackClickAds));
}

void UIPopupItemShop::ChangeItemCount() {
    for (UIItemShopItem* row : m_arrayShopItems) {
        // The last row was filled by SetAdsData and not by SetData, so it is refreshed in its own
        // way.
        if (row == m_arrayShopItems.back()) {
            row->SetAdsTimer();
        } else {
            row->ChangeData();
        }
    }
}

void UIPopupItemShop::OnClickPackage() {
    // Nothing is handed out or reported unless the payment succeeds. A successful one gives five
    // of each of the four kinds, so twenty boosters.
    if (!Purchase::Pay(kPackagePrice)) return;
    for (const ITEM_TYPE type : kPackageItems) Controller::Item::AddItem(type, kPackageCount);
    AnalyticsManager::Instance().BuyPackageItem();
}

void UIPopupItemShop::CallbackBuyItem(const ItemData& itemData) {
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
    if (!Purchase::Affords(itemData.price)) return;
    AnalyticsManager::Instance().BuyItem(itemData.type, /*isAds=*/false);
    Controller::Item::BuyItem(itemData);
}

void UIPopupItemShop::CallbackClickAds(const ItemData&) {
    if (m_isAdsItemOwed || UIItemShopItem::AdsRestSeconds() > 0) return;
    // Both flags start afresh. A flag left over from the last offer would let a single new report
    // complete this one.
    m_isCompleteAds = m_isCloseAds = false;
    const auto report = [this](bool* flag) {
        return Callback([this, flag] {
            *flag = true;
            CallbackCompleteAds();
        });
    };
    RewardedOffer::Show(report(&m_isCompleteAds), report(&m_isCloseAds));
}

void UIPopupItemShop::CallbackCompleteAds() {
    // Each report runs this method. The first finds the other flag still false and stops, so only
    // the second goes on, whichever it is.
    if (!m_isCompleteAds || !m_isCloseAds) return;
    AnalyticsManager::Instance().BuyItem(m_type, /*isAds=*/true);
    RewardedOffer::RecordInLevel(GetLogKey(m_type));
    // Marked as owed before the flight starts, so that closing or pausing in the middle of it
    // still pays. An inactive popup has no flight to show and pays at once.
    m_isAdsItemOwed = true;
    if (IsActive()) {
        Start(FlyAdsItem());
    } else {
        GrantAdsItem();
    }
}

Routine UIPopupItemShop::FlyAdsItem() {
    Node* icon = &m_imgAdsEffectIcon->GetNode();
    // The type's number serves as the row's index, so ITEM_TYPE must keep the order of
    // Data::Item::items. A type of value 2 lands at height -230.
    const Vec3 row = RowPosition(static_cast<int>(m_type));
    m_objParticleLanding->SetActive(false);
    m_imgAdsEffectIcon->SetSprite(SpriteManager::GetItem(m_type));
    icon->SetActive(true);
    // Only the move is awaited, so the swelling runs beside it for the same half second.
    Start(Util::Tween::TweenScalePingPong(icon, Vec3(1), Vec3(kFlightSwell), kFlightSeconds));
    co_await Util::Move::MoveByTime(icon, Vec3(0), row, /*isWorld=*/false, kFlightSeconds);

    PlayEffectSound(SOUND_EFFECT_TYPE::BallCollect);
    GrantAdsItem();
    icon->SetActive(false);
    m_objParticleLanding->SetLocalPosition(row);
    m_objParticleLanding->SetActive(true);
}

void UIPopupItemShop::GrantAdsItem() {
    // The flag is cleared as it is read, so that one advertisement pays once, however many of the
    // callers get here.
    if (std::exchange(m_isAdsItemOwed, false)) Controller::Item::AddIngameAdsItem(m_type);
}

// The game may not come back to land the icon, and has been saved already without the booster.
void UIPopupItemShop::SaveAdsItem() {
    if (!m_isAdsItemOwed) return;
    GrantAdsItem();
    Save::SaveData();
}
