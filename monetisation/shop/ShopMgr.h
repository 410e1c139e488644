#pragma once
// The shop: one item per row of the shop table, in table order, the grants registered per reward kind
// (the launch object's box grants) and the store's answers for the rows paid in cash. It gives the park
// model item 1's free use through the shop seam.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/singleton/LogicSingleton.h"
#include "monetisation/RewardTypes.h"
#include "monetisation/shop/ShopItemInfo.h"

class LGEventPurchaseSuccess;
class LGEventPurchaseFail;
class LGEventPurchaseInited;

// A grant of a reward kind, run with the item bought.
using ShopItemTypeCB = std::function<void(ShopItemInfo&)>;
// A description provider.
using ShopDesc = std::function<std::string(ShopItemInfo&)>;

class ShopMgr : public LogicSingleton<ShopMgr> {
 public:
  inline static bool IsEnabled = false;

  engine::OrderedMap<int, std::unique_ptr<ShopItemInfo>> mItemInfoDic;
  engine::OrderedMap<RewardType, ShopItemTypeCB> mShopItemTypeCBs;
  ShopDesc mShopDescCb;

  ShopMgr();
  ~ShopMgr() override;
  ShopMgr(const ShopMgr&) = delete;
  ShopMgr& operator=(const ShopMgr&) = delete;

  // Builds the items, registers the cash rows with the store hooks and listens to the store.
  void Init() override;
  void Clear() { mItemInfoDic.Clear(); }

  // A second grant for a kind is refused with an error (false); the first stays.
  bool RegShopItemTypeCB(RewardType itemType, ShopItemTypeCB cb);
  // Runs the kind's grant with the item; false when none is registered.
  bool ProcessShopItemTypeCB(RewardType itemType, ShopItemInfo& item);

  ShopItemInfo* ShopInfoOfID(int itemID);
  std::vector<ShopItemInfo*> GetTypeList(RewardType rewardType);
  std::vector<ShopItemInfo*> GetTypesList(std::span<const RewardType> rewardTypes);
  ShopItemInfo* SingleOfRewardType(RewardType rewardType);
  // The first cash row whose CostParam is the product id.
  ShopItemInfo* ShopInfoOfPurchaseID(std::string_view purchaseID);

  // The free uses of an item; a missing item is skipped with an error.
  void SetFreeNum(int itemID, int num);

  // The manager while it exists, else null, without an error line.
  static ShopMgr* Current() { return current_; }
  static void ResetSwitch() { IsEnabled = false; }

 private:
  void OnPurchaseSuccess(const LGEventPurchaseSuccess& evt);
  void OnPurchaseFail(const LGEventPurchaseFail& evt);
  void OnPurchaseInited(const LGEventPurchaseInited& evt);

  static inline ShopMgr* current_ = nullptr;
};
