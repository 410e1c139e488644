/*
 * Takes one shop item from the buy request to its grant. Buy checks availability and the row's
 * fault, takes payment by cost kind and ends in OnBuySuccess or OnBuyFail; cash and ad purchases
 * finish later, through the store's events or the ad's callback. OnBuySuccess prefers a grant
 * registered with ShopMgr and falls back on GrantOwn. The free uses and the day's count are kept
 * under preference keys built from the item id, so changing a row's ItemId starts both afresh.
 */
#include "monetisation/shop/ShopItemInfo.h"

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "monetisation/shop/ShopMgr.h"
#include "park/economy/BufferMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/ShopEvents.h"
#include "ui/toast/MsgTipWindow.h"

namespace {

double Diamonds() {
  Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance();
  return coins ? coins->mDiamond() : 0.0;
}

}  // namespace

ShopItemInfo::ShopItemInfo(const RefShop& refShop)
    : mRefShop(refShop),
      mKeyNumOfDay(std::make_unique<Pebblekit::IntDayCfgKey>(
          engine::Culture::Format("Shop_{0}_NumOfDay", refShop.ItemId), 0)),
      mKeyItemFreeNum(
          std::make_unique<Pebblekit::IntCfgKey>(engine::Culture::Format("Shop_{0}_FreeNum", refShop.ItemId), 0)) {
  // CostParam is read by cost kind: a daily limit for ad and free rows, the product id for cash
  // rows. Text that is no whole number leaves -1, which counts as no limit.
  const std::optional<std::int32_t> limit = engine::Culture::ParseInt(refShop.CostParam);
  mDayLimit_ = limit ? *limit : -1;
}

// A free use comes before the cost kind, so it opens the item even with too few diamonds or the
// day's limit reached.
bool ShopItemInfo::mCanUnlocked() {
  if (mIsFree()) return true;
  switch (mRefShop.CostType) {
    case CostType::Diamond:
      return Diamonds() >= static_cast<double>(mRefShop.Cost);
    case CostType::Cash:
      return true;
    case CostType::AD:
    case CostType::Free:
      // With a limit of 3, counts 0, 1 and 2 pass and 3 is refused. A limit of 0 or less never
      // refuses.
      return mDayLimit_ <= 0 || mNumOfDay() < mDayLimit_;
    default:
      return false;
  }
}

double ShopItemInfo::mGoldReward() {
  const double value = static_cast<double>(mRefShop.Value);
  switch (mRefShop.RewardType) {
    case RewardType::TimeWarp:
      return Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * value;
    case RewardType::TimeWarpMinutes:
      return Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * value * 60.0;
    case RewardType::Diamond:
      return value;
    default:
      return 0.0;
  }
}

std::string ShopItemInfo::mDesc() {
  ShopMgr* shop = ShopMgr::Current();
  if (shop && shop->mShopDescCb) return shop->mShopDescCb(*this);
  if (mRefShop.RewardType == RewardType::Boost || mRefShop.RewardType == RewardType::BoostX5) {
    // Value is in seconds and the division drops the rest: 1800 gives "30m", 90 gives "1m".
    return engine::Culture::Format("{0}m", mRefShop.Value / 60);
  }
  return "-";
}

void ShopItemInfo::Buy() {
  engine::Log::Info(engine::Culture::Format("Buy:{0}", mRefShop.ItemId));
  if (!mCanUnlocked()) {
    engine::Log::Info("mCanUnlocked false");
    OnBuyFail();
    return;
  }
  // Comes before the free use is spent and before any payment, so a row that cannot be granted
  // costs the player nothing.
  if (const auto& fault = mRefShop.GrantFault()) {
    engine::Log::Error(engine::Culture::Format("Buy:{0} refused, {1} {2}: {3}", mRefShop.ItemId, RefShop::kTablePath,
                                               fault->column, fault->reason));
    OnBuyFail();
    return;
  }
  // A free use skips the payment below and is not counted against the day's limit.
  if (mIsFree()) {
    const int free = mKeyItemFreeNum->Val();
    engine::Log::Info(engine::Culture::Format("free:{0}", free));
    mKeyItemFreeNum->SetVal(free - 1);
    OnBuySuccess();
    return;
  }
  DataMgr* dataMgr = DataMgr::Instance();
  switch (mRefShop.CostType) {
    case CostType::Diamond:
      // The balance was checked in mCanUnlocked. Without a CoinMgr Diamonds() reads 0, so a row
      // with a cost above 0 does not get this far.
      if (Tidewell::CoinMgr* wallet = Tidewell::CoinMgr::Instance()) wallet->AddDiamond(-static_cast<double>(mRefShop.Cost));
      OnBuySuccess();
      return;
    case CostType::Cash:
      // Only starts the purchase. The store's answer comes back to ShopMgr, which finds this item
      // by the same CostParam and calls OnBuySuccess or OnBuyFail.
      if (dataMgr) dataMgr->StartPurchase(mRefShop.CostParam);
      return;
    case CostType::AD:
      if (!dataMgr) {
        OnBuyFail();
        return;
      }
      // Nothing is counted or granted yet; both happen in OnAdRewarded. A free row has nothing to
      // wait for and does both at once.
      dataMgr->ShowRewardAD(CommonAdType::CommonAD_ShopBuyItem, {*this, [this] { OnAdRewarded(); }});
      return;
    case CostType::Free:
      CountPurchase();
      OnBuySuccess();
      return;
    default:
      OnBuyFail();
      return;
  }
}

void ShopItemInfo::OnAdRewarded() {
  CountPurchase();
  OnBuySuccess();
}

void ShopItemInfo::CountPurchase() {
  // Rows without a limit leave the stored count untouched, so mNumOfDay tells nothing about how
  // often they were bought.
  if (mIsDayLimit()) mKeyNumOfDay->SetVal(mNumOfDay() + 1);
}

// Takes no payment and checks none, so callers must have settled that first. The broadcast follows
// the grant, so its listeners see the balances after it.
void ShopItemInfo::OnBuySuccess() {
  ShopMgr* shop = ShopMgr::Current();
  if (!shop || !shop->ProcessShopItemTypeCB(mRefShop.RewardType, *this)) GrantOwn();
  Pebblekit::EventManager::Broadcast(LGEventShopBuyItem(mRefShop.ItemId, true));
}

// The fallback when no grant is registered for the kind. The box kinds have no case here and
// depend on the grants ShopBoxGrants registers.
void ShopItemInfo::GrantOwn() {
  switch (mRefShop.RewardType) {
    case RewardType::TimeWarp:
    case RewardType::TimeWarpMinutes: {
      // The same formula as PurchaseWindow::FillTimeWarp, so the player gets what the slot shows
      // at the current income. Change both together.
      const double coins = Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(kTimeWarpSecs);
      if (Tidewell::CoinMgr* wallet = Tidewell::CoinMgr::Instance()) wallet->AddCoin(coins);
      MsgTipWindow::Show("Get " + FrameworkUtil::ShortStr(coins) + " Cash!");
      return;
    }
    case RewardType::Boost:
      if (Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::Instance()) buffs->OpenProfitBuff(mRefShop.Value);
      MsgTipWindow::Show("Profit X2!");
      return;
    case RewardType::BoostForever:
      if (Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::Instance()) buffs->OpenProfitBuffForever();
      MsgTipWindow::Show("Profit X2!");
      return;
    case RewardType::BoostX5:
      if (Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::Instance()) {
        buffs->OpenProfitBuffOfType(Tidewell::BuffType::Profit_5, mRefShop.Value);
      }
      MsgTipWindow::Show("Profit X5!");
      return;
    case RewardType::Diamond:
      if (Tidewell::CoinMgr* wallet = Tidewell::CoinMgr::Instance()) wallet->AddDiamond(mGoldReward());
      MsgTipWindow::Show(engine::Culture::Format("Add {0} Diamond!", mRefShop.Value));
      return;
    default:
      return;
  }
}

void ShopItemInfo::OnBuyFail() {
  MsgTipWindow::Show("Buy Fail!");
  Pebblekit::EventManager::Broadcast(LGEventShopBuyItem(mRefShop.ItemId, false));
}
