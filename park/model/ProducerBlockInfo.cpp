/*
 * Computes a block's price, ride time and costs from its stored levels, and carries out its unlock
 * and level-up. The constructor opens the stored keys and binds two cached values, each with a
 * formula and the sources it observes. Unlock and UpMainLV check, charge the wallet and pass on to
 * OnUnlock and OnUpMainLV, which change the stored state, have the park add seats and broadcast an
 * event.
 */
#include "park/model/ProducerBlockInfo.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ParkSeams.h"
#include "park/model/RefProducer.h"
#include "park/model/Wallet.h"
#include "shell/GameLaunch.h"
#include "shell/ScriptLocalization.h"
#include "shell/events/ParkEvents.h"
#include "ui/toast/MsgTipWindow.h"

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

namespace Tidewell {
namespace {

// Gives for example "Fac_1_ProducerBlock_A_LV". Progress is stored under this text, so changing
// the pattern or an enum name loses what was saved.
std::string BlockKey(const FactoryInfo& factory, ProducerType producerType, std::string_view field) {
  return engine::Culture::Format("Fac_{0}_ProducerBlock_{1}_{2}", factory.mRefFactoryID(),
                                 engine::EnumName(producerType), field);
}

// The enum's number is the exponent of the price and cost formulas, so renumbering ProducerType
// changes the whole economy.
double Tier(ProducerType producerType) { return static_cast<double>(static_cast<int>(producerType)); }

constexpr SkinType kWornSlots[] = {SkinType::Hat, SkinType::Cloth, SkinType::Shoes};

}  // namespace

// A new block starts locked at level 1 with neutral multipliers. The bound lambdas hold this
// object's address, so it must stay where it was built.
ProducerBlockInfo::ProducerBlockInfo(FactoryInfo& factory, ProducerType producerType)
    : mFactoryInfo_(&factory),
      mRefProducer_(RefProducer::GetRef(producerType)),
      mProducerType_(producerType),
      mKeySpeedMultiLV(std::make_unique<Pebblekit::IntCfgKey>(BlockKey(factory, producerType, "SpeedLV"), 0)),
      mKeyPriceMultiVal(std::make_unique<Pebblekit::FloatCfgKey>(BlockKey(factory, producerType, "PriceVal"), 1.0f)),
      mKeyPriceMultiLV(std::make_unique<Pebblekit::IntCfgKey>(BlockKey(factory, producerType, "PriceLV"), 0)),
      mKeyProducerBlockLV(std::make_unique<Pebblekit::IntCfgKey>(BlockKey(factory, producerType, "LV"), 1)),
      mKeyUnlocked(std::make_unique<Pebblekit::BoolCfgKey>(BlockKey(factory, producerType, "Unlocked"), false)) {
  mStateUnitPrice.BindExpr([this] { return BasePrice(); }).BindInted([this] { ObservePriceSources(); });
  mStateProduceSecs
      .BindExpr([this] {
        // Type value 2 at speed level 1 gives 3 x 5 / 2 = 7.5 seconds. For type value 0 the floor
        // takes over at speed level 10, where 5 / 1024 falls below 1 / 120.
        const float secs = static_cast<float>(static_cast<int>(mProducerType_) + 1) * 5.0f /
                           std::ldexp(1.0f, mKeySpeedMultiLV->Val());
        return secs < kMinProduceSecs ? kMinProduceSecs : secs;
      })
      .BindInted([this] { mStateProduceSecs.Observe(mKeySpeedMultiLV->OnChange0); });
}

std::string ProducerBlockInfo::mProducterName() const { return mRefProducer_ ? mRefProducer_->Name : std::string(); }

double ProducerBlockInfo::BasePrice() {
  float p = ParkSeams::Boosts().QueryProfitMulti();
  // The vault strengthens a running buff only: with an effect of 1.5, a factor of 2 becomes 3,
  // while 1 stays 1.
  if (p > 1.0f) p = p * ParkSeams::Vaults().mEffectVal(VaultType::BoostMulti);
  const int level = mKeyProducerBlockLV->Val();
  // A new star doubles the price on top of the 8% step: with type value 0 and neutral multipliers,
  // level 9 gives about 18.5 and level 10 about 40.
  return std::pow(1.08, level - 1) * 10.0 * std::pow(2.0, Level2Star(level).first) *
         std::pow(40.0, Tier(mProducerType_)) * static_cast<double>(mKeyPriceMultiVal->Val()) *
         static_cast<double>(mFactoryInfo_->mPriceMultiVal()) * static_cast<double>(p);
}

// Whatever BasePrice reads has to be observed here, or the cached price goes stale. The boost and
// vault sources are those of the readers installed when this runs.
void ProducerBlockInfo::ObservePriceSources() {
  mStateUnitPrice.Observe(mKeyProducerBlockLV->OnChange0)
      .Observe(mKeyPriceMultiLV->OnChange0)
      .Observe(mKeyPriceMultiVal->OnChange0)
      .Observe(mFactoryInfo_->PriceMultiLVKey().OnChange0)
      .Observe(mFactoryInfo_->PriceMultiValKey().OnChange0)
      .Observe(ParkSeams::Boosts().mProfitSubject());
  for (engine::Event<>* change : ParkSeams::Vaults().ChangeEventsOf(VaultType::BoostMulti)) {
    mStateUnitPrice.Observe(*change);
  }
}

double ProducerBlockInfo::UnitPrice() {
  const double base = mStateUnitPrice.Val();
  double bonus = 0.0;
  const ISkinReads& skins = ParkSeams::Skins();
  // Each slot's bonus is taken from the base, not from the running sum, so bonuses add and do not
  // compound: two of 10 on a base of 100 give 120.
  for (const SkinType slot : kWornSlots) {
    if (const auto grade = skins.WornGrade(slot)) bonus += skins.GetGlobalBuffVal(*grade, base);
  }
  return base + bonus;
}

float ProducerBlockInfo::ProduceSecs() { return mStateProduceSecs.Val(); }

int ProducerBlockInfo::mFacMaxStarLevel() const { return Level2Star(mFactoryInfo_->mMaxBlockLV()).first; }

float ProducerBlockInfo::mStarProgress() {
  const int level = mLevel();
  // The park's top level shows a full bar even where a band starts: with a maximum of 100, level
  // 100 would otherwise read 0.
  return level == mFactoryInfo_->mMaxBlockLV() ? 1.0f : Level2Star(level).second;
}

double ProducerBlockInfo::UnlockCost() const { return 5.0 * std::pow(50.0, Tier(mProducerType_)); }

// Level 3 of type value 1 costs 1.44 x 6 x 50 = 432.
double ProducerBlockInfo::UpMainLVCost() {
  return std::pow(1.2, mLevel() - 1) * 6.0 * std::pow(50.0, Tier(mProducerType_));
}

bool ProducerBlockInfo::mIsMaxLevel() { return mLevel() >= mFactoryInfo_->mMaxBlockLV(); }

CheckResult ProducerBlockInfo::CanUnlock() {
  if (mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Unlocked);
  // Holding exactly the cost is enough.
  if (Wallet::Coins() < UnlockCost()) return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  return CheckResult::DefaultSuccess;
}

CheckResult ProducerBlockInfo::CanUpMainLV() {
  if (!mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
  if (mIsMaxLevel()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
  if (Wallet::Coins() < UpMainLVCost()) return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  return CheckResult::DefaultSuccess;
}

void ProducerBlockInfo::Unlock() {
  if (!CanUnlock().mSuccess) {
    MsgTipWindow::Show(ScriptLocalization::Msg_NoEnoughtGold());
    return;
  }
  Wallet::AddCoin(-UnlockCost());
  OnUnlock();
}

void ProducerBlockInfo::OnUnlock() {
  SetUnlocked(true);
  SetLevel(1);
  // The flag and level are stored before the event, so listeners read the new state; the seat is
  // requested only afterwards.
  Pebblekit::EventManager::Broadcast(LGEventUnlockBlock(mFactoryInfo_->mRefFactoryID(), mProducerType_));
  mFactoryInfo_->OnSuccessUpSummon(mProducerType_, true, true);
}

int ProducerBlockInfo::UpMainLV() {
  if (!CanUpMainLV().mSuccess) {
    MsgTipWindow::Show(ScriptLocalization::Msg_NoEnoughtGold());
    return 0;
  }
  // Pay before levelling, since the cost follows the current level: at level 1 with type value 0
  // it is 6, but 7.2 once the level is 2.
  Wallet::AddCoin(-UpMainLVCost());
  return OnUpMainLV();
}

int ProducerBlockInfo::OnUpMainLV() {
  const int star0 = mStarLevel();
  SetLevel(mLevel() + 1);
  // Tested for equality so that the seat comes once, on the step that reaches this level, and not
  // again on later ones.
  if (mLevel() == GameLaunch::UnlockSecondLV()) {
    engine::Log::Info(engine::Culture::Format("Up Summon mProducerType {0}", engine::EnumName(mProducerType_)));
    mFactoryInfo_->OnSuccessUpSummon(mProducerType_, true, true);
  }
  int result = 0;
  // Going from level 9 to 10 moves the star from 0 to 1 and pays one diamond.
  if (mStarLevel() != star0) {
    Wallet::AddDiamond(1.0);
    result = 1;
  }
  Pebblekit::EventManager::Broadcast(LGEventUpgradeBlock(mFactoryInfo_->mRefFactoryID(), mProducerType_));
  return result;
}

// Progress is the distance from the band's first level over the band's length: level 17 gives star
// 1 and 7 / 15. The first band counts from 0, so level 1 already shows 0.1.
std::pair<int, float> ProducerBlockInfo::Level2Star(int level) {
  const float l = static_cast<float>(level);
  if (level <= 9) return {0, l / 10.0f};
  if (level <= 24) return {1, (l - 10.0f) / 15.0f};
  if (level <= 49) return {2, (l - 25.0f) / 25.0f};
  if (level <= 74) return {3, (l - 50.0f) / 25.0f};
  if (level <= 99) return {4, (l - 75.0f) / 25.0f};
  if (level <= 149) return {5, (l - 100.0f) / 50.0f};
  return {MaxStarLevel, 1.0f};
}

}  // namespace Tidewell
