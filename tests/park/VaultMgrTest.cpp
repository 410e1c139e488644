/*
 * Checks the vaults' unlock order, prices, effects and storage through the manager and through the
 * seam by which other park code reads them. A test loads its vault table first, since the manager
 * is created on first use from what is loaded then. Paid calls cover order and diamonds, while
 * tests of single values write the level and unlock keys directly. The seam must give neutral
 * values whenever a vault is locked or has no row.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "park/EconomyFixture.h"

using Pebblekit::CheckStatus;
using Tidewell::VaultInfo;
using Tidewell::VaultMgr;
using Tidewell::VaultType;

namespace {

class VaultMgrTest : public EconomyTest {
 protected:
  // Creates the manager at the first call and returns the same one afterwards, so LoadVaults has
  // to come before any use of this helper.
  VaultMgr& Vaults() {
    if (!VaultMgr::IsEnabled) VaultMgr::Create();
    return *VaultMgr::Instance();
  }
  // Dereferences the lookup, which yields null for a type without a row, so call it only for types
  // in the loaded table.
  VaultInfo& Vault(VaultType vaultType) { return *Vaults().VaultOfType(vaultType); }
};

TEST_F(VaultMgrTest, VaultsUnlockInTableOrderOneStepAhead) {
  LoadVaults(parktest::AllVaultRows());
  Coins().AddDiamond(1000);
  VaultMgr& vaults = Vaults();
  ASSERT_EQ(vaults.mItemCount(), 11);
  VaultInfo& first = *vaults.mInfoList()[0];
  VaultInfo& second = *vaults.mInfoList()[1];
  VaultInfo& third = *vaults.mInfoList()[2];
  EXPECT_TRUE(first.mCanUnlock().mSuccess);
  EXPECT_EQ(second.mCanUnlock().mCheckStatus, CheckStatus::Fail_Wait);
  EXPECT_EQ(third.mCanUnlock().mCheckStatus, CheckStatus::Fail_Wait);
  // With 1000 diamonds at hand only the order can refuse this, and the call must then leave the
  // vault locked.
  second.Unlock();
  EXPECT_FALSE(second.mIsUnlocked());
  parktest::EconomyEvents events;
  first.Unlock();
  EXPECT_EQ(Coins().mDiamond(), 1000) << "the first row costs 0";
  EXPECT_EQ(first.mLevel(), 1);
  EXPECT_EQ(first.mCanUnlock().mCheckStatus, CheckStatus::Fail_Unlocked);
  EXPECT_TRUE(second.mIsUnlockOrder());
  EXPECT_FALSE(third.mIsUnlockOrder());
  second.Unlock();
  EXPECT_EQ(Coins().mDiamond(), 995);
  EXPECT_EQ(vaults.mUnlockItemCount(), 2);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"vault TipChance", "vault BoostMulti"}));
  // Empties the balance now that the second vault is open. The third reports missing diamonds
  // instead of Fail_Wait, which shows that its turn has come.
  Coins().AddDiamond(-995);
  EXPECT_EQ(third.mCanUnlock().mCheckStatus, CheckStatus::Fail_DiamondNotEnough);
}

TEST_F(VaultMgrTest, UpgradesCostTenDiamondsPerLevelUpToTen) {
  LoadVaults(parktest::AllVaultRows());
  VaultInfo& vault = Vault(VaultType::TipChance);
  EXPECT_EQ(vault.mCanUpgrade().mCheckStatus, CheckStatus::Fail_Locked);
  vault.Unlock();
  // Upgrading from level n costs 10 * n, so the way from 1 to 10 takes 10 * (1 + ... + 9) = 450.
  // The money and the levels run out together, and the check must name the maximum, not the empty
  // balance.
  Coins().AddDiamond(450);
  while (vault.mCanUpgrade().mSuccess) vault.Upgrade();
  EXPECT_EQ(vault.mLevel(), 10);
  EXPECT_EQ(Coins().mDiamond(), 0);
  EXPECT_EQ(vault.mCanUpgrade().mCheckStatus, CheckStatus::Fail_MAX);
  VaultInfo& other = Vault(VaultType::BoostMulti);
  Coins().AddDiamond(5);
  other.Unlock();
  // Writes the level directly to reach a cost of 30, with 29 diamonds one short of it.
  other.LevelKey().SetVal(3);
  Coins().AddDiamond(29);
  EXPECT_EQ(other.mUpgradeCost(), 30);
  EXPECT_EQ(other.mCanUpgrade().mCheckStatus, CheckStatus::Fail_DiamondNotEnough);
  other.Upgrade();
  EXPECT_EQ(other.mLevel(), 3);
}

TEST_F(VaultMgrTest, EffectsByTypeAndLevel) {
  struct Case {
    VaultType type;
    int level;
    float shown;
    float inUse;
    const char* desc;
  };
  // The shown value is what a player reads, the one in use is what the game applies. While locked,
  // the latter is neutral: 0 for a chance, 1 for a multiplier, even where the former already
  // advertises an effect, such as 1.1 for BoostMulti. The sums are spelled out in float so that
  // they round as the tested values do and can be compared exactly.
  const Case cases[] = {
      {VaultType::TipChance, 0, 0.0f, 0.0f, "0%"},
      {VaultType::TipChance, 5, 0.1f + 0.02f * 5, 0.1f + 0.02f * 5, "20%"},
      {VaultType::GiftDiamondChance, 0, 0.1f, 0.0f, "10%"},
      {VaultType::BoostMulti, 0, 1.1f, 1.0f, "1.1"},
      {VaultType::BoostMulti, 3, 1.0f + 0.1f * 3, 1.0f + 0.1f * 3, "1.3"},
      {VaultType::WalkSpeedMulti, 2, 1.0f + 0.05f * 2, 1.0f + 0.05f * 2, "110%"},
      {VaultType::SpeedUpOrderTime, 10, 2.3f + 0.1f * 10, 2.3f + 0.1f * 10, "3.3"},
      {VaultType::StartingCoinMulti, 1, 100.0f, 100.0f, "100"},
      {VaultType::StartingCoinMulti, 0, 100.0f, 1.0f, "100"},
      {VaultType::OfflineTimeMulti, 0, 1.3f, 1.0f, "1.3"},
  };
  LoadVaults(parktest::AllVaultRows());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.type)) + " level " + std::to_string(c.level));
    VaultInfo& vault = Vault(c.type);
    // Setting both keys by hand avoids the unlock order and the costs, so the cases can come in
    // any order.
    vault.UnlockedKey().SetVal(c.level > 0);
    vault.LevelKey().SetVal(c.level);
    EXPECT_EQ(vault.mEffectShowVal(), c.shown);
    EXPECT_EQ(vault.mEffectVal(), c.inUse);
    EXPECT_EQ(vault.mEffectValDesc(), c.desc);
    EXPECT_EQ(Tidewell::ParkSeams::Vaults().mEffectVal(c.type), c.inUse);
    EXPECT_EQ(Tidewell::ParkSeams::Vaults().IsUnlocked(c.type), c.level > 0);
  }
  // A type outside the enum must fall through to 0 and an empty text.
  EXPECT_EQ(VaultInfo::ShowValOf(static_cast<VaultType>(42), 3), 0.0f);
  EXPECT_EQ(VaultInfo::EffectDescOf(static_cast<VaultType>(42), 1.0f), "");
}

TEST_F(VaultMgrTest, AMissingTypeReadsAsLockedAndASecondRowOfATypeIsRefused) {
  // The capture has to exist before Vaults() creates the manager, because the duplicate is
  // reported while the rows are read. The log's row 4 is the row with Index 2, so that number is
  // not the Index column.
  engine::LogCapture log;
  LoadVaults("1\tTipMulti\t0\tI\tT\tD\tE\n2\tTipMulti\t3\tI\tT\tD\tE\n3\tStartingCoinMulti\t0\tI\tT\tD\tE\n");
  VaultMgr& vaults = Vaults();
  EXPECT_EQ(vaults.mItemCount(), 2);
  EXPECT_TRUE(log.Contains("Refdata/Vault row 4: a second row for vault TipMulti; it is ignored"));
  Tidewell::IVaultReads& reads = Tidewell::ParkSeams::Vaults();
  EXPECT_TRUE(reads.IsEnabled());
  EXPECT_EQ(vaults.VaultOfType(VaultType::GiftDiamondChance), nullptr);
  EXPECT_FALSE(reads.IsUnlocked(VaultType::GiftDiamondChance));
  // A chance without a row reads as 0 and a multiplier as 1, so callers can add or multiply
  // without first asking whether the vault exists.
  EXPECT_EQ(reads.mEffectVal(VaultType::GiftDiamondChance), 0.0f);
  EXPECT_EQ(reads.mEffectVal(VaultType::OfflineValMulti), 1.0f);
  EXPECT_TRUE(reads.ChangeEventsOf(VaultType::OfflineValMulti).empty());
  EXPECT_EQ(reads.ChangeEventsOf(VaultType::TipMulti).size(), 2u);
}

TEST_F(VaultMgrTest, TheStartingCoinVaultFundsANewParkOnlyWhileUnlocked) {
  LoadVaults("1\tStartingCoinMulti\t0\tI\tT\tD\tE\n");
  // The vault must be open before the parks start, because the first balance is set then: 5 * 100
  // = 500.
  Vault(VaultType::StartingCoinMulti).Unlock();
  StartParks();
  EXPECT_EQ(Coins().mCoin(), 500);
  VaultMgr::DestroyInstance();
  VaultMgr::ResetSwitch();
  EXPECT_FALSE(Tidewell::ParkSeams::Vaults().IsEnabled()) << "a freed manager leaves the neutral reader";
}

TEST_F(VaultMgrTest, VaultsKeepTheirLevelsAfterARestart) {
  LoadVaults(parktest::AllVaultRows());
  Vault(VaultType::TipChance).Unlock();
  Coins().AddDiamond(10);
  Vault(VaultType::TipChance).Upgrade();
  VaultMgr::DestroyInstance();
  // Dropping both the manager and the cached public data forces the new manager to read the levels
  // back from the store.
  Pebblekit::CfgPublicData::Reset();
  // Create is called directly because Vaults() creates a manager only while IsEnabled is false.
  // Vaults are then looked up anew, since those of the destroyed manager may no longer be used.
  VaultMgr& vaults = VaultMgr::Create();
  EXPECT_EQ(vaults.VaultOfType(VaultType::TipChance)->mLevel(), 2);
  EXPECT_EQ(vaults.mUnlockItemCount(), 1);
  EXPECT_EQ(Store().GetInt("Vault_TipChance_Level"), 2);
}

}  // namespace
