#pragma once
// The park scene: the component on the root of a park template. It finds the blocks, counters and gate
// keeper of its template, builds the seats, attendants and passers-by from the park's stored state,
// spawns at most one visitor a second, ticks every agent in a fixed order and answers the agents'
// questions (which counter, which seat, which idle point).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Texture.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "framework/routine/CountDown.h"
#include "park/ProducerType.h"
#include "park/agents/PooledRef.h"
#include "park/scene/PointUsage.h"
#include "ui/coin/FlyTxt.h"

class FxEarnProxy;

namespace Tidewell {

class Cashier;
class Counter;
class Customer;
class FactoryInfo;
class GateKeeper;
class Passerby;
class Producer;
class ProducerBlock;
class ProducerInfo;
class RobotInfo;

class Factory : public engine::Component, public IFlyTxtParent {
 public:
  // Template fields.
  engine::Ref<engine::SceneObject> mCustomerBornPoint;
  engine::Ref<engine::SceneObject> mCustomerLeavePoint;
  engine::Ref<engine::SceneObject> mCashierBornPoint;
  // Its children are the attendants' idle points.
  engine::Ref<engine::SceneObject> mCashierWaitPoint;
  engine::Ref<engine::SceneObject> mGatePoint;
  engine::Ref<GateKeeper> mGateKeeper;
  // Its children are the passers-by.
  engine::Ref<engine::SceneObject> mPasserbyContainer;
  // Its children are the passers-by's idle points.
  engine::Ref<engine::SceneObject> mPasserbyIdlePoints;
  engine::Texture mBackGroundTex;
  engine::Ref<engine::ParticleSystem> mUnlockVfx;

  void BindFields(engine::TemplateFields& fields);

  // Builds the park scene of info. A rebuild of a view that showed a park before starts from no agents,
  // free seats and empty queues.
  void SetData(FactoryInfo& info);
  // Takes the park scene down: the agents go back to the pool, then the view itself (pooled) or it is
  // deactivated (placed in the scene).
  void ClearData();
  void LogicUpdate();
  // The 1 s spawn tick.
  void FixedLogicUpdate();
  void CreateCustomers();

  void OnClearCustomer(const Customer& customer);
  void MoveToOther(int robotID);
  // Visitor bookkeeping that must not happen while the frame tick walks the visitors: done before the
  // walks of the next tick, for a visitor still in the same life.
  void DeferMoveToOther(Customer& customer);
  void DeferClearCustomer(Customer& customer);

  // Queries of the agents.
  ProducerType RandomCustomerNeed() const;
  Counter* GetCounterForCustomer() const;
  Producer* GetProducerForCustomer(ProducerType producerType) const;
  Producer* GetProducerForCashier() const;
  Producer* GetProducerForCashier(const std::vector<ProducerType>& producerTypes) const;
  Counter* GetCounterForGateKeeper() const;
  engine::SceneObject* GetCashierIdlePos();
  void SetIdlePosUsage(engine::SceneObject* point, bool isUsed);
  engine::SceneObject* GetPasserbyIdlePos();
  void SetPasserbyIdlePosUsage(engine::SceneObject* point, bool isUsed);
  // Null for a type the park's template lacks.
  ProducerBlock* GetBlock(ProducerType producerType) const;

  // Seats and attendants.
  engine::SceneObject* ProducerParent(ProducerInfo& producerInfo) const;
  Producer* GenProducer(ProducerInfo& producerInfo);
  void AddProducer(int producerID);
  void ReloadProducer(int producerID);
  void GenCashier(RobotInfo& robotInfo, bool isNew);
  void AddCashier(RobotInfo& robotInfo) { GenCashier(robotInfo, true); }

  // Block refreshes after model events.
  void OnUnlockBlock(ProducerType producerType);
  void OnUpgradeBlock(ProducerType producerType);
  void OnCoinOptChange();
  void HideAllUI(const ProducerBlock* ignore);
  void PlayUnlockEffect();

  // A floating earn text of gain over position, while the data manager shows them.
  void ShowEarn(engine::Vec3 position, double gain);
  void HideEarn(IFlyTxtChild& child) override;
  std::size_t EarnCount() const { return mEarnProxyList_.size(); }

  bool mEnableRecylce() const { return mEnableRecylce_; }
  void SetEnableRecylce(bool enable) { mEnableRecylce_ = enable; }
  FactoryInfo* mFacInfo() const { return mFacInfo_; }
  // The shown park's speed multiplier; 1 before a park is shown.
  float SpeedMulti() const;

  const std::vector<Counter*>& mCounters() const { return mCounters_; }
  const engine::OrderedMap<int, Customer*>& mCustomers() const { return mCustomers_; }
  const std::vector<Customer*>& mOtherCustomers() const { return mOtherCustomers_; }
  const std::vector<Cashier*>& mCashiers() const { return mCashiers_; }
  const engine::OrderedMap<int, Producer*>& mProducers() const { return mProducers_; }
  const engine::OrderedMap<ProducerType, ProducerBlock*>& mProducerBlocks() const { return mProducerBlocks_; }
  const std::vector<Passerby*>& mPasserbyList() const { return mPasserbyList_; }
  const Pebblekit::CountDown* SpawnCountDown() const { return mCountDown.get(); }

 protected:
  void OnFreed() override;

 private:
  // The live earn texts back to the pool.
  void ClearEarns();
  void CreateProducers();
  void CreateCashiers();
  void InitPasserby();
  void ResetCamera() const;
  // Every visitor, leaving visitor and attendant back to the pool.
  void ClearAgents();
  // Frees what a previous build of this view left: seats, blocks and queues.
  void ResetForRebuild();
  // A seat waiting for an attendant among those whose type fits, drawn uniformly; null when none.
  Producer* RandomWaitingSeat(const std::function<bool(ProducerType)>& typeFits) const;
  void RunDeferred();

  struct Deferred {
    PooledRef<Customer> customer;
    bool clear = false;
  };

  bool mEnableRecylce_ = false;
  FactoryInfo* mFacInfo_ = nullptr;
  std::vector<Counter*> mCounters_;
  std::unique_ptr<Pebblekit::CountDown> mCountDown;
  engine::OrderedMap<int, Customer*> mCustomers_;
  std::vector<Customer*> mOtherCustomers_;
  std::vector<Cashier*> mCashiers_;
  engine::OrderedMap<int, Producer*> mProducers_;
  engine::OrderedMap<ProducerType, ProducerBlock*> mProducerBlocks_;
  std::vector<Passerby*> mPasserbyList_;
  // Held by reference: a text destroyed with its scene drops out by itself.
  std::vector<engine::Ref<FxEarnProxy>> mEarnProxyList_;
  std::optional<PointUsage> mCashierWaitDic;
  std::optional<PointUsage> mPasserbyIdlePosDic;
  std::vector<Deferred> mDeferred;
  std::vector<Deferred> mDeferredRunning;
  // Scratch list of the seat queries, kept so that a query allocates nothing.
  mutable std::vector<Producer*> mWaitingSeats;
  // The spawn's log line, kept so that a spawn allocates nothing.
  std::string mSpawnLine;
};

inline const engine::ComponentRegistrar<Factory> registerFactory;

}  // namespace Tidewell
