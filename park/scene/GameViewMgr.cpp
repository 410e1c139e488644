/*
 * Keeps one park view on show and passes model events on to it. Init first checks the parks'
 * templates and registers the usable ones with the pool, so that InitFactory, run when the game
 * reports Ready, can fetch a view by template name. A new current park or an upgrade of the shown
 * one leads to a rebuild; smaller events go straight to the view, and those that carry a park id
 * only if that park is shown. mCurFacView_ is the single link to the view, and the handlers that
 * need a view do nothing while it is null.
 */
#include "park/scene/GameViewMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/events/EventManager.h"
#include "framework/events/Send.h"
#include "framework/pool/ObjectPool.h"
#include "park/agents/Cashier.h"
#include "park/model/FactoryDataMgr.h"
#include "park/scene/Factory.h"
#include "park/scene/ParkResPath.h"
#include "park/scene/ParkTemplateCheck.h"
#include "shell/DataMgr.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/ParkEvents.h"

namespace Tidewell {
namespace {

// A park starts with one attendant and two visitors.
constexpr ParkCapacity kStartCapacity{1, 2};

// Counts how many agents of each kind the template must cope with; a record that is not an
// attendant counts as a visitor.
ParkCapacity CapacityOf(const FactoryInfo& info) {
  ParkCapacity capacity;
  for (const auto& [id, record] : info.mRobots()) {
    (record->mRobotType() == RobotType::Cashier ? capacity.cashiers : capacity.customers) += 1;
  }
  // The start numbers are a lower limit: a park with no records yet is checked for 1 attendant and
  // 2 visitors, one with 0 attendants and 5 visitors for 1 and 5.
  capacity.cashiers = std::max(capacity.cashiers, kStartCapacity.cashiers);
  capacity.customers = std::max(capacity.customers, kStartCapacity.customers);
  return capacity;
}

}  // namespace

void GameViewMgr::Init() {
  RegisterParkTemplates();
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    dataMgr->ActGameStatusChange.Add({this, &GameViewMgr::OnGameStatusChange});
  }
  Pebblekit::Send::RegisterMsg(Pebblekit::SendType::FactoryChange, {this, &GameViewMgr::OnFactoryChange});
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnFactoryUpgrade);
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnCoinOptChange);
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnUnlockBlock);
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnUpgradeBlock);
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnAddProducer);
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnUnlockProducer);
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnAddRobot);
  Pebblekit::EventManager::AddListener(this, &GameViewMgr::OnSkinChange);
}

void GameViewMgr::RegisterParkTemplates() {
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  if (!parks) return;
  const std::string folder = ParkResPath("Factory");
  for (const auto& [id, info] : parks->mFactoryDic()) {
    const std::string& name = info->mRefFactory().PrefabName;
    const std::shared_ptr<const engine::Template> park = engine::Template::Load(folder + "/" + name);
    if (!park) {
      mRefusals.Set(name, "Park template " + name + " is missing");
      engine::Log::Error(*mRefusals.Find(name));
      continue;
    }
    engine::SceneObject& holder = engine::SceneObject::Create("ParkTemplateCheck");
    // Switched off before the copy is made below it, so the copy is not active in the scene while
    // it is checked.
    holder.SetActive(false);
    const engine::SceneObject& copy = engine::Instantiate(*park, &holder);
    const std::vector<ParkTemplateProblem> problems =
        ParkTemplateCheck::Check(copy, name, info->mRefFactory().ProducerTypes, CapacityOf(*info));
    // Takes the copy with it; from here on only the list of problems is used.
    holder.Destroy();
    for (const ParkTemplateProblem& problem : problems) {
      if (problem.fatal) {
        engine::Log::Error(problem.line);
      } else {
        engine::Log::Warning(problem.line);
      }
    }
    // One fatal problem keeps the template out of the pool, and the first such line becomes the
    // reason shown later. Mere warnings are logged and the template is still registered.
    if (const std::string fatal = ParkTemplateCheck::FirstFatal(problems); !fatal.empty()) {
      mRefusals.Set(name, fatal);
      continue;
    }
    ObjectPool::Instance().RegPrefab(park);
  }
}

// Empty text means no refusal is recorded, which is also the answer for a name that was never
// checked.
std::string GameViewMgr::RefusalOf(std::string_view prefabName) const {
  const std::string* reason = mRefusals.Find(std::string(prefabName));
  return reason ? *reason : std::string();
}

void GameViewMgr::LogicUpdate() {
  if (Factory* view = mCurFacView_.Get()) view->LogicUpdate();
}

void GameViewMgr::InitFactory() {
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  FactoryInfo* current = parks ? parks->CurFactoryInfo() : nullptr;
  if (!current) {
    engine::Log::Error("GameViewMgr InitFactory: there is no current park");
    return;
  }
  // Set only when a view was built. On failure the link keeps its former value, which
  // RebuildCurrent has already reset.
  if (Factory* view = CreateView(*current)) mCurFacView_ = view;
}

Factory* GameViewMgr::CreateView(FactoryInfo& info) {
  Factory* view = GetAndCreateFactory(info);
  if (view) view->SetData(info);
  return view;
}

Factory* GameViewMgr::GetAndCreateFactory(FactoryInfo& info) {
  engine::SceneObject& self = sceneObject();
  // Hides the first object in each container before the choice below; a view placed in the first
  // container is switched on again there.
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    engine::SceneObject& child = self.GetChild(i);
    if (child.childCount() > 0) child.GetChild(0).SetActive(false);
  }
  if (self.childCount() == 0) {
    engine::Log::Error("GameViewMgr: the launch object has no park container");
    return nullptr;
  }
  engine::SceneObject& container = self.GetChild(0);
  // A view already in the container is used as it stands, without comparing its template with the
  // one info names. Recycling is turned off for it, so ClearData deactivates it and it can be
  // found here again.
  if (container.childCount() > 0) {
    engine::SceneObject& placed = container.GetChild(0);
    Factory* view = placed.GetComponent<Factory>();
    if (!view) {
      engine::Log::Error("GameViewMgr: " + placed.name() + " in the park container has no Factory");
      return nullptr;
    }
    placed.SetActive(true);
    view->SetEnableRecylce(false);
    return view;
  }
  const std::string& name = info.mRefFactory().PrefabName;
  // A refused template was not registered with the pool, so the request stops here with the
  // recorded reason.
  if (const std::string reason = RefusalOf(name); !reason.empty()) {
    engine::Log::Error(
        engine::Culture::Format("GameViewMgr: park {0} is not shown: {1}", info.mRefFactoryID(), reason));
    return nullptr;
  }
  engine::SceneObject* object = ObjectPool::Instance().Get(ParkResPath("Factory"), name, &container, true);
  Factory* view = object ? object->GetComponent<Factory>() : nullptr;
  if (!view) {
    engine::Log::Error("GameViewMgr: the park template " + name + " gives no Factory");
    return nullptr;
  }
  view->SetEnableRecylce(true);
  return view;
}

void GameViewMgr::OnGameStatusChange(const Pebblekit::GameStatusData& data) {
  if (data.NewSubStatus == Pebblekit::GameSubStatus::Ready) InitFactory();
}

void GameViewMgr::OnFactoryChange(const Pebblekit::SendArgs&) {
  Factory* view = mCurFacView_.Get();
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  if (!view || !parks) return;
  FactoryInfo* current = parks->CurFactoryInfo();
  if (!current) return;
  // The same park is rebuilt within its present view, with no trip through the pool; only a
  // different park replaces the view.
  if (current == view->mFacInfo()) {
    view->SetData(*current);
    return;
  }
  RebuildCurrent();
}

void GameViewMgr::OnUnlockAllView(const Pebblekit::SendArgs&) { RebuildCurrent(); }

// The old view is cleared before a new one is asked for, so a pooled view is already back when
// InitFactory fetches the next. The reset makes sure that a failed build leaves no link to the
// cleared view.
void GameViewMgr::RebuildCurrent() {
  if (Factory* view = mCurFacView_.Get()) view->ClearData();
  mCurFacView_.Reset();
  InitFactory();
}

// Filters events by park: with park 2 shown, an event for park 1 gets null and is dropped, as its
// change will be read from the stored records when that park is built.
Factory* GameViewMgr::ShownViewOf(int factoryID) const {
  Factory* view = mCurFacView_.Get();
  if (!view || !view->mFacInfo() || view->mFacInfo()->mRefFactoryID() != factoryID) return nullptr;
  return view;
}

void GameViewMgr::OnFactoryUpgrade(const LGEventFactoryUpgrade& evt) {
  if (ShownViewOf(evt.mFactoryID)) RebuildCurrent();
}

void GameViewMgr::OnCoinOptChange(const LGCoinOptChange&) {
  if (Factory* view = mCurFacView_.Get()) view->OnCoinOptChange();
}

void GameViewMgr::OnUnlockBlock(const LGEventUnlockBlock& evt) {
  if (Factory* view = ShownViewOf(evt.mFactoryID)) view->OnUnlockBlock(evt.mProducerType);
}

void GameViewMgr::OnUpgradeBlock(const LGEventUpgradeBlock& evt) {
  if (Factory* view = ShownViewOf(evt.mFactoryID)) view->OnUpgradeBlock(evt.mProducerType);
}

void GameViewMgr::OnAddProducer(const LGEventAddProducer& evt) {
  if (Factory* view = ShownViewOf(evt.mFactoryID)) view->AddProducer(evt.mProducerID);
}

void GameViewMgr::OnUnlockProducer(const LGEventUnlockProducer& evt) {
  if (Factory* view = ShownViewOf(evt.mFactoryID)) view->ReloadProducer(evt.mProducerID);
}

void GameViewMgr::OnAddRobot(const LGEventAddRobot& evt) {
  Factory* view = ShownViewOf(evt.mFactoryID);
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  if (!view || !parks || !parks->CurFactoryInfo()) return;
  RobotInfo* record = parks->CurFactoryInfo()->RobotInfoOfID(evt.mRobotID);
  // Only an attendant is built at once. A new visitor needs nothing here, since the spawn tick
  // finds its record by itself.
  if (record && record->mRobotType() == RobotType::Cashier) view->AddCashier(*record);
}

void GameViewMgr::OnSkinChange(const LGEventSkinChange&) {
  Factory* view = mCurFacView_.Get();
  if (!view) return;
  // The event's content is not looked at; every attendant of the shown park refreshes its skin.
  for (Cashier* cashier : view->mCashiers()) cashier->RefreshSkinByFirst();
}

}  // namespace Tidewell
