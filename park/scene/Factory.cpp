/*
 * Builds a park view from its stored records, drives it frame by frame and takes it down again.
 * SetData fills the maps and lists that the agents' queries read later; visitors are not built
 * there but come in one by one from the spawn countdown. A visitor is held in mCustomers_ under
 * its record's id until MoveToOther puts it into mOtherCustomers_, which frees the id for the next
 * spawn. Requests that would change these two lists during the frame's walks wait in mDeferred,
 * which LogicUpdate empties before it walks anything.
 */
#include "park/scene/Factory.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshLibrary.h"
#include "framework/camera/CameraMgr.h"
#include "framework/pool/ObjectPool.h"
#include "park/agents/Cashier.h"
#include "park/agents/Counter.h"
#include "park/agents/Customer.h"
#include "park/agents/GateKeeper.h"
#include "park/agents/Passerby.h"
#include "park/model/FactoryInfo.h"
#include "park/scene/ParkResPath.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SceneLook.h"
#include "park/scene/WalkableFloor.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "ui/coin/FxEarnProxy.h"

namespace Tidewell {
namespace {

constexpr float kSpawnSecs = 1.0f;
// Size of the list of distinct types in RandomCustomerNeed; a sixth distinct type would be left
// out of the draw, not written past the end.
constexpr std::size_t kProducerTypeCount = 5;

// The result indexes a list of count entries, so callers rule out an empty list first.
int RandomIndex(std::size_t count) { return engine::Random::Range(0, static_cast<std::int32_t>(count)); }

}  // namespace

void Factory::BindFields(engine::TemplateFields& fields) {
  fields("mCustomerBornPoint", mCustomerBornPoint);
  fields("mCustomerLeavePoint", mCustomerLeavePoint);
  fields("mCashierBornPoint", mCashierBornPoint);
  fields("mCashierWaitPoint", mCashierWaitPoint);
  fields("mGatePoint", mGatePoint);
  fields("mGateKeeper", mGateKeeper);
  fields("mPasserbyContainer", mPasserbyContainer);
  fields("mPasserbyIdlePoints", mPasserbyIdlePoints);
  fields("mBackGroundTex", mBackGroundTex);
  fields("mUnlockVfx", mUnlockVfx);
}

void Factory::SetData(FactoryInfo& info) {
  engine::Log::Info(engine::Culture::Format("BaseFactory SetData FactoryID {0} ", info.mRefFactoryID()));
  // Both run before mFacInfo_ is replaced, so the agents and seats of the previous build are let
  // go while the view still points to their park.
  ClearAgents();
  ResetForRebuild();
  mFacInfo_ = &info;
  const engine::SceneObject& root = sceneObject();
  engine::NavMeshLibrary::Activate(info.mRefFactory().PrefabName, [&root] { return WalkableFloor::FloorOf(root); });

  mCounters_ = root.FindComponentsBelow<Counter>();
  for (ProducerBlock* block : root.FindComponentsBelow<ProducerBlock>(true)) {
    block->SetData(*this);
    // The first block of a type keeps the entry. A later one is logged and gets no ticks or
    // refreshes, because those walk mProducerBlocks_.
    if (!mProducerBlocks_.TryAdd(block->mProducerType, block)) {
      engine::Log::Error("Factory " + info.mRefFactory().PrefabName + ": a second block of type " +
                         std::string(engine::EnumName(block->mProducerType)) + " (" + block->name() + ") is left out");
    }
  }
  // The order matters from here on: a seat finds its slot through the blocks entered above, and
  // attendants and passers-by can get an idle point only once their point lists exist.
  CreateProducers();
  mCashierWaitDic = FreePointsOf(mCashierWaitPoint.Get());
  CreateCashiers();
  if (GateKeeper* keeper = mGateKeeper.Get()) keeper->SetData(*this);
  mPasserbyIdlePosDic = FreePointsOf(mPasserbyIdlePoints.Get());
  InitPasserby();
  ResetCamera();
  // A new countdown at each build starts the second afresh, so time left over from the previous
  // park does not count. It calls back into this view and is dropped in ClearData.
  mCountDown = std::make_unique<Pebblekit::CountDown>(
      kSpawnSecs, [this] { FixedLogicUpdate(); }, "FactorySpawn");
}

void Factory::ClearData() {
  // Pending moves and clears are dropped first, since every visitor they could name is cleared
  // below.
  mDeferred.clear();
  ClearEarns();
  ClearAgents();
  ResetForRebuild();
  mCashierWaitDic.reset();
  mPasserbyIdlePosDic.reset();
  mCountDown.reset();
  // Comes last, because the steps above still work on this view's own children and members.
  if (mEnableRecylce_) {
    ObjectPool::Instance().Recycle(&sceneObject(), true);
  } else {
    sceneObject().SetActive(false);
  }
}

void Factory::ClearAgents() {
  // The walks go over copies: OnClearCustomer erases from mCustomers_ and mOtherCustomers_, and a
  // call to it from within a visitor's ClearData would otherwise invalidate the loop.
  std::vector<Customer*> visitors;
  for (const auto& [id, customer] : mCustomers_) visitors.push_back(customer);
  for (Customer* customer : visitors) customer->ClearData();
  mCustomers_.Clear();
  const std::vector<Customer*> leaving = mOtherCustomers_;
  for (Customer* customer : leaving) customer->ClearData();
  mOtherCustomers_.clear();
  const std::vector<Cashier*> cashiers = mCashiers_;
  for (Cashier* cashier : cashiers) cashier->ClearData();
  mCashiers_.clear();
}

void Factory::ResetForRebuild() {
  // The object's name tells the two kinds of seat apart. A locked seat taken from the pool bears
  // the template name plus "(Clone)" and is cleared; a seat that belongs to the park template
  // stays in its slot and is only reset for the next build.
  const std::string lockedName = std::string(ProducerInfo::LockedPrefab) + "(Clone)";
  std::vector<Producer*> seats;
  for (const auto& [id, seat] : mProducers_) seats.push_back(seat);
  for (Producer* seat : seats) {
    if (seat->sceneObject().name() == lockedName) {
      seat->ClearData();
    } else {
      seat->ResetForRebuild();
    }
  }
  mProducers_.Clear();
  mProducerBlocks_.Clear();
  for (Counter* counter : sceneObject().FindComponentsBelow<Counter>(true)) counter->ClearQueue();
}

void Factory::LogicUpdate() {
  // Deferred work goes first, while no list is being walked. The countdown comes before the
  // visitors, so a visitor spawned in this frame also gets its first update in it, and adding it
  // cannot disturb the walk.
  RunDeferred();
  if (mCountDown) mCountDown->Tick();
  if (GateKeeper* keeper = mGateKeeper.Get()) keeper->LogicUpdate();
  for (const auto& [id, customer] : mCustomers_) customer->LogicUpdate();
  for (Customer* customer : mOtherCustomers_) customer->LogicUpdate();
  for (Cashier* cashier : mCashiers_) cashier->LogicUpdate();
  for (const auto& [type, block] : mProducerBlocks_) block->LogicUpdate();
  for (Passerby* passerby : mPasserbyList_) passerby->LogicUpdate();
  for (const auto& [id, seat] : mProducers_) seat->LogicUpdate();
}

float Factory::SpeedMulti() const { return mFacInfo_ ? mFacInfo_->mSpeedMulti() : 1.0f; }

void Factory::FixedLogicUpdate() {
  if (mFacInfo_ && mFacInfo_->mIsUnlock()) CreateCustomers();
}

// Spawns for the first unlocked visitor record, in map order, whose id is not in mCustomers_, then
// stops. With unlocked visitor records 2 and 3 and visitor 2 inside, the tick brings in 3; once 2
// has moved to the leaving list, its record can spawn again while the old visitor is still walking
// out. Nothing spawns until the block of type A is unlocked.
void Factory::CreateCustomers() {
  ProducerBlockInfo* blockA = mFacInfo_ ? mFacInfo_->BlockOfType(ProducerType::A) : nullptr;
  if (!blockA || !blockA->mIsUnlocked()) return;
  for (const auto& [id, record] : mFacInfo_->mRobots()) {
    if (record->mRobotType() != RobotType::Customer || !record->mIsUnlocked() || mCustomers_.Contains(id)) continue;
    engine::Culture::FormatInto(mSpawnLine, "robotInfo {0}", id);
    engine::Log::Info(mSpawnLine);
    engine::SceneObject* object =
        ObjectPool::Instance().Get(ParkResPath("Agent"), record->Prefab(), mCustomerBornPoint.Get(), true);
    Customer* customer = object ? object->GetComponent<Customer>() : nullptr;
    if (!customer) {
      engine::Log::Error("Factory: the visitor template " + record->Prefab() + " gives no Customer");
      // An object without the right component goes back to the pool, and the tick ends without
      // trying another record; the next tick starts the search again.
      if (object) ObjectPool::Instance().Recycle(object, true);
      return;
    }
    customer->SetData(*this, *record);
    mCustomers_.Set(id, customer);
    // Room for a move and a clear of every visitor, so that deferring them allocates nothing.
    const std::size_t room = 2 * (mCustomers_.Size() + mOtherCustomers_.size());
    // Both lists get the room because RunDeferred swaps them. With 3 visitors inside and 1
    // leaving, that is 2 x (3 + 1) = 8 entries each.
    mDeferred.reserve(room);
    mDeferredRunning.reserve(room);
    return;
  }
}

void Factory::OnClearCustomer(const Customer& customer) {
  if (const RobotInfo* record = customer.mRobotInfo()) {
    // The id alone is not enough: a leaving visitor may share its record with a newer one in
    // mCustomers_, and removing by id would drop the newcomer. Without a match on the pointer, the
    // visitor is looked for among the leaving ones.
    if (Customer* const* entry = mCustomers_.Find(record->mRobotID()); entry && *entry == &customer) {
      mCustomers_.Remove(record->mRobotID());
      return;
    }
  }
  std::erase(mOtherCustomers_, &customer);
}

// Frees the id for the next spawn; an id not in mCustomers_ is ignored. It changes both visitor
// lists, so it must not run while either is walked.
void Factory::MoveToOther(int robotID) {
  Customer* const* entry = mCustomers_.Find(robotID);
  if (!entry) return;
  Customer* customer = *entry;
  mCustomers_.Remove(robotID);
  mOtherCustomers_.push_back(customer);
}

// The flag picks what RunDeferred does: false moves the visitor to the leaving list, true clears
// it.
void Factory::DeferMoveToOther(Customer& customer) { mDeferred.push_back({&customer, false}); }

void Factory::DeferClearCustomer(Customer& customer) { mDeferred.push_back({&customer, true}); }

void Factory::RunDeferred() {
  if (mDeferred.empty()) return;
  // After the swap, requests made while these run land in the empty mDeferred and wait for the
  // next tick, so the loop's own list does not grow under it. Swapping also keeps the reserved
  // room of both.
  mDeferredRunning.swap(mDeferred);
  for (const Deferred& deferred : mDeferredRunning) {
    Customer* customer = deferred.customer.Get();
    // The visitor may have been recycled since the request, or may now serve another park view;
    // either way the request is stale.
    if (!customer || customer->mFactory() != this) continue;
    if (deferred.clear) {
      customer->ClearData();
    } else if (const RobotInfo* record = customer->mRobotInfo()) {
      // A visitor already moved is skipped here, so that a newer visitor under the same id is not
      // moved in its place.
      if (Customer* const* entry = mCustomers_.Find(record->mRobotID()); entry && *entry == customer) {
        MoveToOther(record->mRobotID());
      }
    }
  }
  mDeferredRunning.clear();
}

// Draws among the distinct types that have an unlocked seat, each equally likely however many
// seats it has: four seats of A and one of B give each type one half. Locked seats are in
// mProducers_ too, hence the check on the record. With no unlocked seat the answer is A.
ProducerType Factory::RandomCustomerNeed() const {
  std::array<ProducerType, kProducerTypeCount> types{};
  std::size_t count = 0;
  for (const auto& [id, seat] : mProducers_) {
    ProducerInfo* record = seat->mProducerInfo();
    if (!record || !record->mIsUnlocked()) continue;
    const ProducerType type = record->mProducerType();
    if (std::find(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(count), type) ==
            types.begin() + static_cast<std::ptrdiff_t>(count) &&
        count < types.size()) {
      types[count++] = type;
    }
  }
  if (count == 0) return ProducerType::A;
  return types[static_cast<std::size_t>(RandomIndex(count))];
}

// The shortest queue that still has room wins, and the earlier counter wins a tie: lengths 2, 1, 1
// give the second. Null when every counter is full.
Counter* Factory::GetCounterForCustomer() const {
  Counter* best = nullptr;
  for (Counter* counter : mCounters_) {
    if (counter->mIsQueueFull()) continue;
    if (!best || counter->mCurQueueNum() < best->mCurQueueNum()) best = counter;
  }
  return best;
}

Producer* Factory::GetProducerForCustomer(ProducerType producerType) const {
  ProducerBlockInfo* block = mFacInfo_ ? mFacInfo_->BlockOfType(producerType) : nullptr;
  if (!block || !block->mIsUnlocked()) return nullptr;
  // One draw per free seat in seat order; the lowest draw wins, the earliest of equals.
  Producer* best = nullptr;
  // Gives each free seat the same chance without collecting them in a list: draws of 0.7, 0.2 and
  // 0.5 pick the second seat.
  float bestDraw = 0.0f;
  for (const auto& [id, seat] : mProducers_) {
    const ProducerInfo* record = seat->mProducerInfo();
    if (record && record->mProducerType() == producerType && seat->IsCanPlay()) {
      const float draw = engine::Random::Range(0.0f, 1.0f);
      if (!best || draw < bestDraw) {
        best = seat;
        bestDraw = draw;
      }
    }
  }
  return best;
}

Producer* Factory::GetProducerForCashier() const {
  return RandomWaitingSeat([](ProducerType) { return true; });
}

// Limits the draw to the listed types; an empty list fits no seat and gives null.
Producer* Factory::GetProducerForCashier(const std::vector<ProducerType>& producerTypes) const {
  return RandomWaitingSeat([&producerTypes](ProducerType type) {
    return std::find(producerTypes.begin(), producerTypes.end(), type) != producerTypes.end();
  });
}

Producer* Factory::RandomWaitingSeat(const std::function<bool(ProducerType)>& typeFits) const {
  // The scratch list is refilled at every call, so typeFits must not itself ask for a waiting
  // seat. Reserving for all seats means it grows only when the park has more seats than before.
  std::vector<Producer*>& waiting = mWaitingSeats;
  waiting.clear();
  waiting.reserve(mProducers_.Size());
  for (const auto& [id, seat] : mProducers_) {
    const ProducerInfo* record = seat->mProducerInfo();
    if (record && seat->IsWaitServe() && typeFits(record->mProducerType())) waiting.push_back(seat);
  }
  if (waiting.empty()) return nullptr;
  return waiting[static_cast<std::size_t>(RandomIndex(waiting.size()))];
}

Counter* Factory::GetCounterForGateKeeper() const {
  for (Counter* counter : mCounters_) {
    if (counter->mIsWaitingQuery()) return counter;
  }
  return nullptr;
}

// Null before SetData has collected the points and again after ClearData, so callers must cope
// with having no idle point.
engine::SceneObject* Factory::GetCashierIdlePos() {
  return mCashierWaitDic ? TakeRandomFreePoint(*mCashierWaitDic) : nullptr;
}

void Factory::SetIdlePosUsage(engine::SceneObject* point, bool isUsed) {
  if (mCashierWaitDic) SetPointUsage(*mCashierWaitDic, point, isUsed);
}

engine::SceneObject* Factory::GetPasserbyIdlePos() {
  return mPasserbyIdlePosDic ? TakeRandomFreePoint(*mPasserbyIdlePosDic) : nullptr;
}

void Factory::SetPasserbyIdlePosUsage(engine::SceneObject* point, bool isUsed) {
  if (mPasserbyIdlePosDic) SetPointUsage(*mPasserbyIdlePosDic, point, isUsed);
}

ProducerBlock* Factory::GetBlock(ProducerType producerType) const {
  ProducerBlock* const* block = mProducerBlocks_.Find(producerType);
  return block ? *block : nullptr;
}

engine::SceneObject* Factory::ProducerParent(ProducerInfo& producerInfo) const {
  const ProducerBlock* block = GetBlock(producerInfo.mProducerType());
  return block ? block->ProducerParent(producerInfo) : nullptr;
}

void Factory::CreateProducers() {
  for (const auto& seat : mFacInfo_->mProducers()) GenProducer(*seat);
}

// Returns a seat only if it is unlocked and was built by this call. Null covers an id already
// built, a missing slot or seat, and also a locked seat, which is entered in mProducers_ all the
// same; ReloadProducer relies on this to play the unlock effect for unlocked seats only.
Producer* Factory::GenProducer(ProducerInfo& producerInfo) {
  if (mProducers_.Contains(producerInfo.mProducerID())) return nullptr;
  engine::SceneObject* slot = ProducerParent(producerInfo);
  if (!slot) {
    engine::Log::Error(engine::Culture::Format(
        "Factory: seat {0} of type {1} has no slot {2} in this park", producerInfo.mProducerID(),
        engine::EnumName(producerInfo.mProducerType()), producerInfo.mProducerPos()));
    return nullptr;
  }
  if (producerInfo.mIsUnlocked()) {
    // The unlocked seat is the slot's first child and is switched on in place, so nothing else may
    // be put before it in the slot.
    Producer* seat = slot->childCount() > 0 ? slot->GetChild(0).GetComponent<Producer>() : nullptr;
    if (!seat) {
      engine::Log::Error("Factory: slot " + slot->name() + " holds no seat");
      return nullptr;
    }
    seat->sceneObject().SetActive(true);
    seat->SetData(*this, producerInfo);
    mProducers_.Set(producerInfo.mProducerID(), seat);
    return seat;
  }
  engine::SceneObject* object =
      ObjectPool::Instance().Get(ParkResPath("Producer"), ProducerInfo::LockedPrefab, slot, true);
  if (Producer* locked = object ? object->GetComponent<Producer>() : nullptr) {
    locked->SetData(*this, producerInfo);
    mProducers_.Set(producerInfo.mProducerID(), locked);
  }
  return nullptr;
}

void Factory::AddProducer(int producerID) {
  if (ProducerInfo* record = mFacInfo_ ? mFacInfo_->ProducerInfoOfID(producerID) : nullptr) GenProducer(*record);
}

void Factory::ReloadProducer(int producerID) {
  if (Producer* const* entry = mProducers_.Find(producerID)) {
    Producer* old = *entry;
    // The entry has to go before GenProducer, which refuses an id that is still listed. The old
    // seat, usually the locked one, is cleared before its slot is filled again.
    mProducers_.Remove(producerID);
    old->ClearData();
  }
  ProducerInfo* record = mFacInfo_ ? mFacInfo_->ProducerInfoOfID(producerID) : nullptr;
  if (!record) return;
  if (Producer* seat = GenProducer(*record)) seat->PlayUnlockVfx();
}

void Factory::CreateCashiers() {
  for (const auto& [id, record] : mFacInfo_->mRobots()) {
    if (record->mRobotType() != RobotType::Cashier || !record->mIsUnlocked()) continue;
    // An attendant counts as built when it holds this very record, compared by address.
    const bool built = std::any_of(mCashiers_.begin(), mCashiers_.end(),
                                   [&record](const Cashier* cashier) { return cashier->mRobotInfo() == record.get(); });
    if (!built) GenCashier(*record, false);
  }
}

void Factory::GenCashier(RobotInfo& robotInfo, bool isNew) {
  engine::SceneObject* object =
      ObjectPool::Instance().Get(ParkResPath("Agent"), robotInfo.Prefab(), mCashierBornPoint.Get(), true);
  Cashier* cashier = object ? object->GetComponent<Cashier>() : nullptr;
  if (!cashier) {
    engine::Log::Error("Factory: the attendant template " + robotInfo.Prefab() + " gives no Cashier");
    if (object) ObjectPool::Instance().Recycle(object, true);
    return;
  }
  // The object hangs below the born point, so a zero local position puts it exactly there,
  // wherever a pooled attendant stood before.
  object->SetLocalPosition(engine::Vec3::Zero());
  cashier->SetData(*this, robotInfo, isNew);
  mCashiers_.push_back(cashier);
}

// Passers-by are children placed in the template, not pooled objects, so a rebuild only empties
// the list and sets the same children up again.
void Factory::InitPasserby() {
  mPasserbyList_.clear();
  const engine::SceneObject* container = mPasserbyContainer.Get();
  if (!container) return;
  for (std::size_t i = 0; i < container->childCount(); ++i) {
    engine::SceneObject& child = container->GetChild(i);
    Passerby* passerby = child.GetComponent<Passerby>();
    if (!passerby) {
      engine::Log::Error("Factory: passer-by " + child.name() + " has no Passerby");
      continue;
    }
    passerby->SetData(*this);
    mPasserbyList_.push_back(passerby);
  }
}

// Reads mFacInfo_ without a check, so it may run only after SetData has stored the park.
void Factory::ResetCamera() const {
  Pebblekit::CameraMgr* camera = Pebblekit::CameraMgr::Instance();
  if (!camera) return;
  if (const GameLaunch* launch = GameLaunch::Instance()) {
    camera->SetParkBounds(launch->CameraHighest, launch->CameraLowest, mFacInfo_->mRefFactoryID());
  }
  camera->ResetPos();
  // The camera is given the address of this view's own field, not a copy of the texture; an empty
  // texture is not handed over.
  if (!mBackGroundTex.empty()) camera->mBackGround(&mBackGroundTex);
}

void Factory::OnUnlockBlock(ProducerType producerType) {
  // All blocks are redrawn and their panels closed, not just the unlocked one; only that one plays
  // the effect, and nothing plays when the template lacks its type.
  for (const auto& [type, block] : mProducerBlocks_) {
    block->RefreshViews();
    block->HideUI();
  }
  if (ProducerBlock* block = GetBlock(producerType)) block->PlayUnlockEffect();
}

void Factory::OnUpgradeBlock(ProducerType producerType) {
  ProducerBlock* block = GetBlock(producerType);
  if (!block) return;
  block->RefreshViews();
  block->PlayUpgradeEffect();
  block->OnUpgradeBlock();
}

void Factory::OnCoinOptChange() {
  for (const auto& [type, block] : mProducerBlocks_) {
    block->RefreshHint();
    block->RefreshShowedUI();
  }
}

// The ignored block keeps its panel open; null closes the panels of all blocks.
void Factory::HideAllUI(const ProducerBlock* ignore) {
  for (const auto& [type, block] : mProducerBlocks_) {
    if (block != ignore) block->HideUI();
  }
}

void Factory::PlayUnlockEffect() {
  if (engine::ParticleSystem* vfx = mUnlockVfx.Get()) vfx->Play();
}

void Factory::ShowEarn(engine::Vec3 position, double gain) {
  const DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr || !dataMgr->mIsShowFlyTxt) return;
  engine::SceneObject* text = ObjectPool::Instance().Get("Particle", "CoinFlyTxt", nullptr, false);
  if (!text) return;
  // The text lands around the point at the fixed offset, at most FlyEarnTxtRandom away from it:
  // with 0.5, anywhere within half a unit.
  text->SetPosition(position + dataMgr->FlyEarnTxtOffset +
                    engine::Random::PointInUnitSphere() * dataMgr->FlyEarnTxtRandom);
  const float scale = dataMgr->FlyTxtBaseScale;
  text->SetLocalScale({scale, scale, scale});
  FaceCamera(*text);
  FxEarnProxy* earn = text->GetComponent<FxEarnProxy>();
  if (!earn) earn = &text->AddComponent<FxEarnProxy>();
  earn->SetData(gain, this);
  // A text reused from the pool may still be listed; a second entry would make EarnCount count it
  // twice.
  const bool listed = std::any_of(mEarnProxyList_.begin(), mEarnProxyList_.end(),
                                  [earn](const engine::Ref<FxEarnProxy>& listedEarn) {
                                    return listedEarn.Get() == earn;
                                  });
  if (!listed) mEarnProxyList_.emplace_back(earn);
}

// Also drops references whose text has been destroyed. The cast compares both sides as the same
// base, since the child is known here only through that interface.
void Factory::HideEarn(IFlyTxtChild& child) {
  std::erase_if(mEarnProxyList_, [&child](const engine::Ref<FxEarnProxy>& earn) {
    return !earn.Get() || static_cast<IFlyTxtChild*>(earn.Get()) == &child;
  });
}

void Factory::OnFreed() { ClearEarns(); }

void Factory::ClearEarns() {
  // The list is taken out first, because HideEarn erases from mEarnProxyList_ and a call to it
  // from a text's ClearData would otherwise break the walk. The clear afterwards makes the
  // moved-from list empty for certain.
  const std::vector<engine::Ref<FxEarnProxy>> earns = std::move(mEarnProxyList_);
  mEarnProxyList_.clear();
  for (const engine::Ref<FxEarnProxy>& earn : earns) {
    if (FxEarnProxy* text = earn.Get()) text->ClearData();
  }
}

}  // namespace Tidewell
