/*
 * Holds the stored level of one research row and derives progress, price and bonus from it.
 * CanUpgrade compares the price with the wallet; Upgrade pays and then raises the level through
 * OnSuccessUpgrade, which by itself raises it without payment. Each raise is reported to
 * UpgradeMgr, whose ResearchCost bonus in turn lowers the Common prices computed here.
 */
#include "features/research/UpgradeInfo.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "features/research/RefUpgrade.h"
#include "features/research/UpgradeMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/DataMgr.h"

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

namespace {

Tidewell::CoinMgr* Wallet() { return Tidewell::CoinMgr::IsEnabled ? Tidewell::CoinMgr::Instance() : nullptr; }

// The power of ten between one park's research prices and the next.
int ParkCostExp() {
  const DataMgr* dataMgr = DataMgr::Instance();
  return dataMgr ? dataMgr->ResearchParkCostExp : DataMgr::kDefaultResearchParkCostExp;
}

}  // namespace

// The row is kept by pointer and must outlive this object. Index 7 stores its level under
// "Upgrade_7_LV", starting at 0.
UpgradeInfo::UpgradeInfo(const RefUpgrade& ref)
    : mRefUpgrade(&ref), mLevel("Upgrade_" + engine::Culture::FormatInt(ref.Index) + "_LV", 0) {}

bool UpgradeInfo::IsMax() { return mLevel.Val() >= mRefUpgrade->Max; }

float UpgradeInfo::LvProgress() {
  // A row without levels counts as complete, which also avoids dividing by zero.
  if (mRefUpgrade->Max <= 0) return 1.0f;
  return static_cast<float>(mLevel.Val()) / static_cast<float>(mRefUpgrade->Max);
}

double UpgradeInfo::UpCost() {
  const int lv = mLevel.Val();
  switch (mRefUpgrade->UpgradeType) {
    case UpgradeType::Epic:
      // Epic prices grow in a straight line: BaseCost 10 and GrindRate 5 give 10 at level 0 and 20
      // at level 2.
      return static_cast<double>(mRefUpgrade->GrindRate * static_cast<float>(lv) +
                                 static_cast<float>(mRefUpgrade->BaseCost));
    case UpgradeType::Common: {
      const int facID = Tidewell::FactoryMgr::Instance().CurFacID();
      const UpgradeMgr* mgr = UpgradeMgr::IsEnabled ? UpgradeMgr::Instance() : nullptr;
      const float cut = mgr ? mgr->GetProfit(ProfitType::ResearchCost, facID) : 0.0f;
      // Uses the level being bought, hence lv + 1. At level 2 with GrindRate 1, g is 3 * 0.43 * 2
      // = 2.58.
      const float g = (static_cast<float>(lv + 1) * 0.43f * mRefUpgrade->GrindRate) * 2.0f;
      const double whole = std::trunc(static_cast<double>(g));
      const int exp = ParkCostExp();
      // The exponent is exp * (facID - 1), so park 1 pays the plain BaseCost; with exp 3, park 3
      // pays a million times as much.
      const double park = std::pow(10.0, static_cast<double>(exp * facID - exp)) * mRefUpgrade->BaseCost;
      // The whole part of g is a power of ten and the fraction a linear addition: 2.58 gives 100 *
      // 1.58 = 158 times the park's price. A cut of 0.1 then leaves 90% of that.
      return std::pow(10.0, whole) * park * (1.0 + (static_cast<double>(g) - whole)) *
             (1.0 - static_cast<double>(cut));
    }
  }
  return 0.0;
}

CheckResult UpgradeInfo::CanUpgrade() {
  // Tested before the money, so a row at its top level never reports a shortage.
  if (IsMax()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
  Tidewell::CoinMgr* wallet = Wallet();
  switch (mRefUpgrade->UpgradeType) {
    case UpgradeType::Epic:
      if (wallet && wallet->mDiamond() >= UpCost()) return CheckResult::DefaultSuccess;
      // A missing wallet is reported as a shortage too.
      return CheckResult::BuildFail(CheckStatus::Fail_DiamondNotEnough);
    case UpgradeType::Common:
      if (wallet && wallet->mCoin() >= UpCost()) return CheckResult::DefaultSuccess;
      return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  }
  return CheckResult::DefaultFail;
}

int UpgradeInfo::CanFreeUpgradeCount() {
  // Only a shortage of coins earns the free level; Epic rows, rows at the top level and affordable
  // rows give 0.
  return CanUpgrade().mCheckStatus == CheckStatus::Fail_CoinNotEnough ? 1 : 0;
}

float UpgradeInfo::Profit() { return mRefUpgrade->Profit * static_cast<float>(mLevel.Val()); }

std::string UpgradeInfo::GetProfitStr(int lv) const {
  // Works from the level passed in, not the stored one: Profit 0.05 at level 3 reads "+15%".
  const float v = mRefUpgrade->Profit * static_cast<float>(lv);
  switch (mRefUpgrade->ProfitType) {
    case ProfitType::ConveyorSpeed:
    case ProfitType::ProductPrice:
    case ProfitType::Revenue:
    case ProfitType::GoldProduct:
    case ProfitType::FreeCash:
      return "+" + engine::Culture::FormatValue(v, "0%");
    case ProfitType::ResearchCost:
      return "-" + engine::Culture::FormatValue(v, "0%");
    case ProfitType::AutoCollectTime:
    case ProfitType::BoostTime:
      return "+" + engine::Culture::FormatFloat(v) + " min";
  }
  return {};
}

void UpgradeInfo::Upgrade() {
  if (Tidewell::CoinMgr* wallet = Wallet()) {
    // Taken before the level rises, because UpCost depends on it. Neither the balance nor the top
    // level is tested here; that is the job of CanUpgrade.
    const double cost = UpCost();
    if (mRefUpgrade->UpgradeType == UpgradeType::Epic) {
      wallet->AddDiamond(-cost);
    } else if (mRefUpgrade->UpgradeType == UpgradeType::Common) {
      wallet->AddCoin(-cost);
    }
  }
  OnSuccessUpgrade();
}

void UpgradeInfo::OnSuccessUpgrade() {
  // The new level is set before the manager is told, so whatever it recomputes sees the raised
  // value.
  mLevel.SetVal(mLevel.Val() + 1);
  if (UpgradeMgr* mgr = UpgradeMgr::IsEnabled ? UpgradeMgr::Instance() : nullptr) mgr->OnItemLevelChange();
}
