#pragma once
// Shop tests: the monetisation fixture with the wallet, the boosts, the skin manager over a small skin
// table and the shop over a shop table given as text, a base income of 2 coins per second, the box
// grants registered, and a recorder of the shop's buy events.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/refdata/D2TableMgr.h"
#include "monetisation/MonetisationFixture.h"
#include "monetisation/shop/RefShop.h"
#include "monetisation/shop/ShopBoxGrants.h"
#include "monetisation/shop/ShopMgr.h"
#include "park/economy/BufferMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/skins/RefSkin.h"
#include "park/skins/SkinLogic.h"
#include "shell/events/ShopEvents.h"
#include "ui/toast/MsgTipWindow.h"

namespace shoptest {

inline constexpr std::string_view kHeader =
    "shop\nItemId\tCostType\tRewardType\tCost\tCostParam\tValue\tValueParam\tIconStr\tDesc\n";

// A row: id, cost kind, reward kind, cost, cost parameter, value, value parameter.
inline std::string Row(int id, std::string_view cost, std::string_view reward, int price, std::string_view param,
                       int value, std::string_view valueParam = "-") {
  return engine::Culture::Format("{0}\t{1}\t{2}\t{3}\t{4}\t{5}\t{6}\tShop_Boost\tShop_Profit2\n", id, cost, reward,
                                 price, param, value, valueParam);
}

// Every grade, hats and clothes; one Common hat.
inline constexpr std::string_view kSkins =
    "skin\nIndex\tName\tSkinType\tSkinGrade\tPrefab\tProfit\tSpeed\tBGStr\tIconStr\n"
    "1\tCap\tHat\tCommon\tH1\t3\t0\tSkinBG_Common\tSkinIcon_StrawHat\n"
    "2\tVisor\tHat\tRare\tH2\t9\t25\tSkinBG_Rare\tSkinIcon_SunVisor\n"
    "10\tTee\tCloth\tEpic\tC1\t27\t33\tSkinBG_Epic\tSkinIcon_StripedTee\n"
    "11\tRobe\tCloth\tLegendary\tC2\t81\t40\tSkinBG_Legendary\tSkinIcon_RoyalRobe\n";

class FixedIncome final : public Tidewell::IModeIncome {
 public:
  double perSec = 2.0;
  double IncomeBasePerSec() override { return perSec; }
};

struct BuyEvents : engine::Trackable {
  std::vector<std::pair<int, bool>> heard;
  BuyEvents() { Pebblekit::EventManager::AddListener(this, &BuyEvents::On); }
  void On(const LGEventShopBuyItem& evt) { heard.emplace_back(evt.mItemID, evt.mIsSuccess); }
};

}  // namespace shoptest

class ShopTest : public montest::MonetisationTest {
 protected:
  ShopTest() {
    Tidewell::CoinMgr::Create();
    Tidewell::BufferMgr::Create();
    Tidewell::FactoryMgr::Instance().RegIncome(&income);
    D2TableMgr::LoadByTable(Tidewell::RefSkin::cacheMap, D2TableMgr::LoadTableByText("Skin", shoptest::kSkins, 2, 3));
    Tidewell::SkinLogic::Create();
  }

  // The shop over these rows, with the launch object's box grants.
  ShopMgr& StartShop(const std::string& rows) {
    RefShop::Reset();
    D2TableMgr::LoadByTable(RefShop::cacheMap,
                            D2TableMgr::LoadTableByText("Shop", std::string(shoptest::kHeader) + rows, 2, 3));
    ShopMgr& shop = ShopMgr::Create();
    Tidewell::ShopBoxGrants::Register(shop);
    return shop;
  }

  static ShopItemInfo& Item(int id) { return *ShopMgr::Instance()->ShopInfoOfID(id); }
  static Tidewell::CoinMgr& Coins() { return *Tidewell::CoinMgr::Instance(); }
  static Tidewell::BufferMgr& Buffs() { return *Tidewell::BufferMgr::Instance(); }
  static std::string Toast() {
    MsgTipWindow* toast = MsgTipWindow::Instance();
    return toast && toast->hasOpen ? toast->mMsgTipArtWin->txtTitle->text() : std::string();
  }

  shoptest::FixedIncome income;
  shoptest::BuyEvents events;
};
