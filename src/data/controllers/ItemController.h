#pragma once

#include "data/views/ItemData.h"
#include "engine/core/Event.h"

/// The stock of boosters. A type that the table does not know is ignored.
namespace Controller::Item {

inline Event<> m_eventChangeItemCount;

void AddItem(ITEM_TYPE type, int count);
void AddItem(int index, int count);
/// Buys one; the caller checks the balance.
void BuyItem(const ItemData& itemData);
/// Takes from the stock, if there is any, and counts for the achievement either way.
void UseItem(ITEM_TYPE type, int count);
/// Adds the one that an advertisement paid for, and lets that offer rest.
void AddIngameAdsItem(ITEM_TYPE type);

/// Grants boosters that join the stock at the next CheckPrevItem.
void AddPreItem(ITEM_TYPE type, int count);
void AddPreItem(int index, int count);
void CheckPrevItem();

}  // namespace Controller::Item
