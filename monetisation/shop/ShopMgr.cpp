/*
 * Keeps the shop's items and links them to the table, the store and the park. Init builds an item
 * for each row of RefShop::cacheMap, tells DataMgr about the cash rows and starts listening for
 * the store's events. A store answer is matched to its item by product id and passed on to
 * OnBuySuccess or OnBuyFail. Grants registered by reward kind are kept apart from the items, so
 * Clear and a new Init leave them in place.
 */
#include "monetisation/shop/ShopMgr.h"

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "park/model/ParkSeams.h"
#include "shell/DataMgr.h"
#include "shell/events/ShopEvents.h"

using Pebblekit::EventManager;

namespace {

// The seam's reader: the current shop, or nothing while there is none.
class CurrentShop final : public Tidewell::IShopCalls {
 public:
  void SetFreeNum(int itemId, int num) override {
    if (ShopMgr* shop = ShopMgr::Current()) {
      shop->SetFreeNum(itemId, num);
    } else {
      engine::Log::Error(engine::Culture::Format("No shop to give item {0} its free uses", itemId));
    }
  }
};

}  // namespace

ShopMgr::ShopMgr() {
  current_ = this;
  // Static because the seam is given its address, which must outlive this shop. The reader looks
  // up Current() on each call, so it also serves a shop made later.
  static CurrentShop reader;
  Tidewell::ParkSeams::Install(&reader);
}

ShopMgr::~ShopMgr() {
  // A newer shop may have taken current_ already; clearing it without the test would hide that
  // one.
  if (current_ == this) current_ = nullptr;
}

void ShopMgr::Init() {
  // Destroys the old items, so ShopItemInfo pointers taken before this call are no longer valid.
  Clear();
  DataMgr* dataMgr = DataMgr::Instance();
  for (const auto& [itemID, row] : RefShop::cacheMap) {
    // The item keeps a reference to the row, not a copy, so cacheMap must not be cleared while
    // items exist.
    ShopItemInfo& item = *mItemInfoDic.Set(itemID, std::make_unique<ShopItemInfo>(*row));
    if (row->CostType == CostType::Cash && dataMgr) {
      // The CostParam given here is the id that ShopInfoOfPurchaseID later compares with the
      // store's answer.
      dataMgr->AddIAPData(item.mRefShop.CostParam, true, static_cast<float>(row->Cost), "-",
                          engine::EnumName(row->RewardType));
    }
  }
  EventManager::AddListener(this, &ShopMgr::OnPurchaseSuccess);
  EventManager::AddListener(this, &ShopMgr::OnPurchaseFail);
  EventManager::AddListener(this, &ShopMgr::OnPurchaseInited);
  SingletonRegistry::Track(&ShopMgr::ResetSwitch);
  IsEnabled = true;
}

bool ShopMgr::RegShopItemTypeCB(RewardType itemType, ShopItemTypeCB cb) {
  if (!mShopItemTypeCBs.TryAdd(itemType, std::move(cb))) {
    engine::Log::Error("ShopMgr: a grant for " + engine::EnumName(itemType) + " is registered already; kept the first");
    return false;
  }
  return true;
}

bool ShopMgr::ProcessShopItemTypeCB(RewardType itemType, ShopItemInfo& item) {
  const ShopItemTypeCB* cb = mShopItemTypeCBs.Find(itemType);
  // A registered but empty function counts as no grant; calling it would throw. False tells
  // OnBuySuccess to use GrantOwn.
  if (!cb || !*cb) return false;
  (*cb)(item);
  return true;
}

ShopItemInfo* ShopMgr::ShopInfoOfID(int itemID) {
  auto* item = mItemInfoDic.Find(itemID);
  return item ? item->get() : nullptr;
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(RewardType rewardType) {
  // The span points at the parameter itself, which is enough because GetTypesList does not keep
  // it.
  return GetTypesList(std::span<const RewardType>(&rewardType, 1));
}

std::vector<ShopItemInfo*> ShopMgr::GetTypesList(std::span<const RewardType> rewardTypes) {
  std::vector<ShopItemInfo*> items;
  for (const auto& [itemID, item] : mItemInfoDic) {
    for (const RewardType rewardType : rewardTypes) {
      if (item->mRefShop.RewardType == rewardType) {
        items.push_back(item.get());
        // Stops at the first matching kind, so an item is listed once even if rewardTypes holds
        // its kind twice.
        break;
      }
    }
  }
  return items;
}

ShopItemInfo* ShopMgr::SingleOfRewardType(RewardType rewardType) {
  for (const auto& [itemID, item] : mItemInfoDic) {
    if (item->mRefShop.RewardType == rewardType) return item.get();
  }
  return nullptr;
}

ShopItemInfo* ShopMgr::ShopInfoOfPurchaseID(std::string_view purchaseID) {
  for (const auto& [itemID, item] : mItemInfoDic) {
    // The cost kind is tested too, because ad and free rows use CostParam for a daily limit.
    if (item->mRefShop.CostType == CostType::Cash && item->mRefShop.CostParam == purchaseID) return item.get();
  }
  return nullptr;
}

void ShopMgr::SetFreeNum(int itemID, int num) {
  if (ShopItemInfo* item = ShopInfoOfID(itemID)) {
    item->SetFreeNum(num);
  } else {
    engine::Log::Error(engine::Culture::Format("ShopMgr: no item {0} to give {1} free uses; skipped", itemID, num));
  }
}

void ShopMgr::OnPurchaseSuccess(const LGEventPurchaseSuccess& evt) {
  engine::Log::Info("ShopMgr OnPurchaseSuccess " + evt.mPurchaseID);
  // An id that matches no cash row is logged above and grants nothing.
  if (ShopItemInfo* item = ShopInfoOfPurchaseID(evt.mPurchaseID)) item->OnBuySuccess();
}

void ShopMgr::OnPurchaseFail(const LGEventPurchaseFail& evt) {
  engine::Log::Info("ShopMgr OnPurchaseFail " + evt.mPurchaseID);
  if (ShopItemInfo* item = ShopInfoOfPurchaseID(evt.mPurchaseID)) item->OnBuyFail();
}

// Passes the store's event on as the shop's own, which PurchaseWindow listens for.
void ShopMgr::OnPurchaseInited(const LGEventPurchaseInited&) { EventManager::Broadcast(LGEventShopInited{}); }
