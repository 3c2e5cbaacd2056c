#pragma once

#include "data/views/BallData.h"
#include "data/views/ShopData.h"
#include "engine/core/Event.h"

/// Balls, products, the shop's advertisement offers and the switch that turns advertisements off.
namespace Controller::Shop {

inline Event<> m_eventChangeBall;
inline Event<> m_eventChangeNewBallAlert;
inline Event<> m_eventChangeShopAdsRewardCount;
inline Event<> m_eventChangeSubscribed;
inline Event<> m_eventPurchaseComplete;

void Init();
void SetNewDate();

/// Unlocks the balls that the cleared levels have earned, and queues them for announcement.
void CheckOpenBall();
/// Leaves exactly one ball selected.
void CheckGetAndSelect();
void SelectBall(int index);
/// Makes an unlocked ball the player's. The caller takes the price.
void BuyBall(int index);
/// The player has seen the new balls.
void ShowNewOpenBall();

/// Refills the shop's advertisement rewards when their rest is over.
void CheckAdsRewardTime();
void ShowAdsReward();
/// The same for the offer that follows the shop's closing.
void CheckPopupAdsRewardTime();
void ShowPopupAdsReward();

/// Tells the advertisement service whether this player is spared.
void CheckBuyRemoveAds();
/// Grants the product with that identifier. Its coins and cash go straight into the balances.
void PurchaseComplete(std::string_view id);

}  // namespace Controller::Shop
