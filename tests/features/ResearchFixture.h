#pragma once
// The research fixture: the feature fixture with an initialised data manager, the buff manager, a stand-in
// park with its wallet, and research rows given as text.

#include <string>

#include "engine/scene/SceneObject.h"
#include "features/FeatureFixture.h"
#include "features/FeatureParkStub.h"
#include "features/research/RefUpgrade.h"
#include "features/research/UpgradeMgr.h"
#include "framework/refdata/D2TableMgr.h"
#include "park/economy/BufferMgr.h"
#include "shell/DataMgr.h"

class ResearchTest : public FeatureTest {
 protected:
  static constexpr const char* kUpgradeHeader =
      "research\nIndex\tFactoryID\tUpgradeType\tName\tIconStr\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate\n";

  void SetUp() override {
    FeatureTest::SetUp();
    dataMgr = &engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
    dataMgr->Init("Tidewell");
    Tidewell::BufferMgr::Create();
    park.Install();
  }
  void TearDown() override {
    park.Uninstall();
    FeatureTest::TearDown();
  }

  static void UpgradeRows(const std::string& rows) {
    RefUpgrade::cacheMap.Clear();
    D2TableMgr::LoadByTable(RefUpgrade::cacheMap, D2TableMgr::LoadTableByText("upgrade", kUpgradeHeader + rows, 2, 3));
  }
  static UpgradeInfo& Info(int index) { return *UpgradeMgr::Instance()->InfoOfIndex(index); }
  static Tidewell::CoinMgr& Wallet() { return *Tidewell::CoinMgr::Instance(); }

  DataMgr* dataMgr = nullptr;
  FeatureParkStub park;
};
