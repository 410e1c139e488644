/*
 * Carries shop and purchase news as plain payloads. Shop items go by integer ID, store purchases
 * by string ID.
 */
#pragma once
// Shop and store-purchase payloads.

#include <string>
#include <utility>

#include "framework/events/GameEvent.h"

class LGEventShopBuyItem : public GameEvent {
 public:
  // One class reports both outcomes, so a listener has to check mIsSuccess, whereas purchases use
  // a separate class for each.
  LGEventShopBuyItem(int itemID, bool isSuccess) : mItemID(itemID), mIsSuccess(isSuccess) {}
  int mItemID;
  bool mIsSuccess;
};

class LGEventShopInited : public GameEvent {};

class LGEventPurchaseSuccess : public GameEvent {
 public:
  explicit LGEventPurchaseSuccess(std::string purchaseID) : mPurchaseID(std::move(purchaseID)) {}
  std::string mPurchaseID;
};

class LGEventPurchaseFail : public GameEvent {
 public:
  explicit LGEventPurchaseFail(std::string purchaseID) : mPurchaseID(std::move(purchaseID)) {}
  std::string mPurchaseID;
};

class LGEventPurchaseInited : public GameEvent {};
