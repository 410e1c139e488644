/*
 * Adds the game's own steps to the start-up that Launch drives. OnPreInit turns features on before
 * Launch picks the tables to load and the managers to create; OnProcessRefDatas then queues the
 * game's tables, and OnInitLogic builds managers and opens windows once those have loaded. After
 * that OnLogicUpdate runs with the frame tick. The remaining methods hand out tuning values,
 * template names and camera bounds, with a default or an empty result where the launcher or the
 * entry is missing.
 */
#include "shell/GameLaunch.h"

#include <cstdint>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DisplaySettings.h"
#include "framework/debug/DebugMgr.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "monetisation/AdTriggerMgr.h"
#include "monetisation/guide/GuideMgr.h"
#include "monetisation/shop/RefShop.h"
#include "monetisation/shop/ShopBoxGrants.h"
#include "monetisation/shop/ShopDataCheck.h"
#include "monetisation/shop/ShopMgr.h"
#include "park/economy/MainTaskMgr.h"
#include "park/economy/OfflineMgr.h"
#include "park/economy/RefTask.h"
#include "park/economy/RefVault.h"
#include "park/economy/VaultMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/model/ParkDataCheck.h"
#include "park/model/RefFactory.h"
#include "park/model/RefProducer.h"
#include "park/scene/GameViewMgr.h"
#include "park/skins/RefSkin.h"
#include "park/skins/SkinDataCheck.h"
#include "park/skins/SkinLogic.h"
#include "park/ui/MainWindow.h"
#include "ui/coin/CoinWindow.h"

namespace Tidewell {
namespace {

constexpr int kTargetFrameRate = 120;

// Park indexes start at 1, so park 2 reads entry 1. Testing the lower bound first keeps a negative
// index from turning into a huge size_t in the cast.
std::optional<engine::Vec3> ParkEntry(const std::vector<engine::Vec3>& bounds, int parkIndex,
                                         std::string_view field) {
  if (parkIndex >= 1 && static_cast<std::size_t>(parkIndex) <= bounds.size()) {
    return bounds[static_cast<std::size_t>(parkIndex - 1)];
  }
  engine::Log::Error(engine::Culture::Format("GameLaunch {0} has no entry for park {1} ({2} entries)", field,
                                             parkIndex, bounds.size()));
  return std::nullopt;
}

}  // namespace

void GameLaunch::BindFields(engine::TemplateFields& fields) {
  // The base fields include mProjectShortName, which prefixes the path of each table queued below.
  Launch::BindFields(fields);
  fields("mUnlockSecondLV", mUnlockSecondLV);
  fields("mQuerySecs", mQuerySecs);
  fields("mQuerySecsByLV", mQuerySecsByLV);
  fields("mCustomers", mCustomers);
  fields("mCashiers", mCashiers);
  fields("CameraHighest", CameraHighest);
  fields("CameraLowest", CameraLowest);
  fields("mDefaultSprite", mDefaultSprite);
  fields("mTaskType2SpriteDict", mTaskType2SpriteDict);
  fields("mProduceType2SpriteDict", mProduceType2SpriteDict);
}

// Runs before InitRefDatas and InitLogic, which read switches such as SpinMgr's: turned on later,
// spin would miss its table.
void GameLaunch::OnPreInit() {
  ShopMgr::IsEnabled = true;
  AdTriggerMgr::SwitchOn();
  SpinMgr::SwitchOn();
  OfflineMgr::IsEnabled = true;
  FlyMgr::SwitchOn();
  engine::DisplaySettings::SetTargetFrameRate(kTargetFrameRate);
}

void GameLaunch::OnProcessRefDatas(std::vector<engine::Routine>& routines) {
  routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefFactory::cacheMap, ProjectResPath(RefFactory::kTablePath)));
  routines.push_back(
      BaseRefDataMgr::Co_LoadGeneric(RefProducer::cacheMap, ProjectResPath(RefProducer::kTablePath)));
  routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTask::cacheMap, ProjectResPath(RefTask::kTablePath)));
  routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefSkin::cacheMap, ProjectResPath(RefSkin::kTablePath)));
  routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefShop::cacheMap, ProjectResPath(RefShop::kTablePath)));
  routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefVault::cacheMap, ProjectResPath(RefVault::kTablePath)));
  // Last in the list, since InitRefDatas awaits the routines in order and the checks need filled
  // tables.
  routines.push_back(CheckParkTables());
}

engine::Routine GameLaunch::CheckParkTables() {
  CheckParkData(this);
  CheckSkinData();
  CheckShopData();
  co_return;
}

// Runs after Launch has created the shared managers, the wallet among them, and before it sets
// inited, so no OnLogicUpdate comes until all of this is done.
void GameLaunch::OnInitLogic() {
  GuideMgr::Create().InitMode(false);
  MainTaskMgr::Create();
  SkinLogic::Create();
  ShopMgr& shop = ShopMgr::Create();
  VaultMgr::Create();
  FactoryDataMgr& factories = FactoryDataMgr::Create();
  FactoryMgr::Instance().RegIncome(&factories);
  FactoryMgr::Instance().RegFactory(&factories);
  if (CoinMgr* coins = CoinMgr::Instance()) coins->EnableFacCoin(factories);
  TQFramework::UI::CoinWindow::OpenWindow();
  MainWindow::OpenWindow();
  GameViewMgr* view = GetComponent<GameViewMgr>();
  if (!view) view = &sceneObject().AddComponent<GameViewMgr>();
  view->Init();
  RegParkCommands();
  ShopBoxGrants::Register(shop);
}

void GameLaunch::RegParkCommands() {
  Pebblekit::DebugMgr* debug = Pebblekit::DebugMgr::Instance();
  if (!debug) return;
  // The managers are fetched when the entry is used, not when it is added. With one missing or no
  // current park, nothing is granted, not even the coins.
  debug->AddDebugMenu("满级全部-Z", engine::HotKey::Z, [] {
    CoinMgr* coins = CoinMgr::Instance();
    FactoryDataMgr* parks = FactoryDataMgr::Instance();
    if (!coins || !parks || !parks->CurFactoryInfo()) return;
    coins->AddCoin(kDebugCoins);
    coins->AddDiamond(kDebugDiamonds);
    FactoryInfo& park = *parks->CurFactoryInfo();
    for (const auto& [type, block] : park.mProducerBlocks()) {
      // Unlocking comes before levelling. The loop ends only because OnUpMainLV raises mLevel:
      // from 7 to a maximum of 10 it takes three calls if each adds one level.
      if (!block->mIsUnlocked()) block->OnUnlock();
      while (block->mLevel() < park.mMaxBlockLV()) block->OnUpMainLV();
    }
  });
  debug->AddDebugMenu("金钱归零", [] {
    if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(-coins->mCoin());
  });
}

// Launch calls this last in its tick, after its managers, windows and camera; the parks advance
// before the view.
void GameLaunch::OnLogicUpdate() {
  if (FactoryDataMgr* factories = FactoryDataMgr::Instance()) factories->LogicUpdate();
  if (GameViewMgr* view = GameViewMgr::Instance()) view->LogicUpdate();
}

int GameLaunch::UnlockSecondLV() {
  const GameLaunch* launch = Instance();
  return launch ? launch->mUnlockSecondLV : kDefaultUnlockSecondLV;
}

float GameLaunch::QuerySecs() {
  const GameLaunch* launch = Instance();
  return launch ? launch->mQuerySecs : kDefaultQuerySecs;
}

// With the defaults the gate time bottoms out at 3.0 - 0.4 x 5 = 1.0 second, from speed level 5
// up.
float GameLaunch::QuerySecsByLV() {
  const GameLaunch* launch = Instance();
  return launch ? launch->mQuerySecsByLV : kDefaultQuerySecsByLV;
}

std::string GameLaunch::RandomCustomer() const {
  if (mCustomers.empty()) {
    engine::Log::Error("GameLaunch mCustomers is empty");
    return std::string(kDefaultCustomer);
  }
  const auto count = static_cast<std::int32_t>(mCustomers.size());
  // Relies on Range leaving out its upper bound: 3 names must give 0 to 2.
  return mCustomers[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

std::string GameLaunch::CashierTemplate(bool first) const {
  // The default list holds one name, so a later attendant asks for entry 1, logs the error and
  // still gets "Cashier" from back().
  const std::size_t index = first ? 0 : 1;
  if (index < mCashiers.size()) return mCashiers[index];
  engine::Log::Error(
      engine::Culture::Format("GameLaunch mCashiers has no entry {0} ({1} entries)", index, mCashiers.size()));
  return mCashiers.empty() ? std::string(kDefaultCashier) : mCashiers.back();
}

std::optional<engine::Vec3> GameLaunch::CameraHighestOf(int parkIndex) const {
  return ParkEntry(CameraHighest, parkIndex, "CameraHighest");
}

std::optional<engine::Vec3> GameLaunch::CameraLowestOf(int parkIndex) const {
  return ParkEntry(CameraLowest, parkIndex, "CameraLowest");
}

}  // namespace Tidewell
