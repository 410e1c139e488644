/*
 * Decides when a flyer goes out and looks after the side buttons, all driven by LogicUpdate once
 * per frame. UpdateFlyTime gathers time until OpenFly raises IsShowFly and broadcasts; the timer
 * then stands still until that public flag is set back from outside the class. Init must run
 * first, as it builds the buttons that the other methods look up.
 */
#include "monetisation/fly/FlyMgr.h"

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "framework/events/Send.h"
#include "monetisation/fly/FlyTuning.h"
#include "park/economy/EconomyTuning.h"
#include "park/model/ParkSeams.h"
#include "shell/DataMgr.h"
#include "shell/events/BoostEvents.h"

namespace {

// The live manager; a plain pointer, so clearing it never touches an object that static destruction may
// already have ended.
FlyMgr* live = nullptr;

// The park model's flying-reward gate: installs the add-hero check on the live manager.
class InstalledFly final : public Tidewell::IFlyCalls {
 public:
  void SetCheckAddHero(std::function<bool()> check) override {
    // With no live manager the check is dropped, not kept for a later one.
    if (live) live->mFuncCheckAddHero = std::move(check);
  }
};

InstalledFly& Installed() {
  // The gate outlives each manager, so the pointer given to ParkSeams stays valid after a manager
  // is destroyed; calls then find live null.
  static InstalledFly installed;
  return installed;
}

}  // namespace

FlyMgr::~FlyMgr() {
  // The comparison keeps an older manager's destruction from unhooking a newer one that has
  // already taken over.
  if (live == this) live = nullptr;
}

void FlyMgr::SwitchOn() {
  SingletonRegistry::Track(&FlyMgr::ResetSwitch);
  IsEnabled = true;
}

void FlyMgr::Init() {
  const auto& types = engine::EnumTableFor<FlyRewardType>();
  for (std::size_t i = 0; i < types.Count(); ++i) {
    const FlyRewardType type = types.ValueAt(i);
    mFlyBtnLogics.Set(type, std::make_unique<FlyBtnLogic>(type));
  }
  mAutoCountDown = std::make_unique<Pebblekit::CountDown>(
      Tidewell::EconomyTuning::Read().IntervalOfAutoCollectSecs,
      [] { Pebblekit::EventManager::Broadcast(LGEventAutoCollectTrigger{}); }, "FlyAutoCollect");
  Pebblekit::Send::RegisterMsg(Pebblekit::SendType::FactoryChange, {this, &FlyMgr::OnFactoryChange});
  // Set before Install, so that a check handed over during that call would already reach this
  // manager.
  live = this;
  Tidewell::ParkSeams::Install(&Installed());
  SwitchOn();
}

void FlyMgr::LogicUpdate() {
  UpdateFlyTime();
  for (auto& [type, btn] : mFlyBtnLogics) btn->UpdateFlyBtn(mFuncCheckAddHero);
}

void FlyMgr::UpdateFlyTime() {
  if (IsShowFly) return;
  curShowFlyTime += engine::Time::frameDelta();
  if (curShowFlyTime >= static_cast<float>(FlyTuning::Read().MaxShowFlyTime)) OpenFly();
}

void FlyMgr::OpenFly() {
  // Reset before the ad check, so a refused attempt waits a whole interval. With a limit of 60,
  // attempts come at about 60 and 120 seconds, not on every frame after 60.
  curShowFlyTime = 0.0f;
  const DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr || !dataMgr->CanShowRewardAD(CommonAdType::CommonAD_Default)) return;
  IsShowFly = true;
  Pebblekit::EventManager::Broadcast(LGEventShowFlyReward{});
}

bool FlyMgr::IsFlyTypeEnable(FlyRewardType flyRewardType) const {
  if (flyRewardType != FlyRewardType::AddHero) return true;
  // Testing for an empty function first matters, because calling an empty std::function throws.
  return !mFuncCheckAddHero || mFuncCheckAddHero();
}

void FlyMgr::OpenFlyBtn(FlyRewardType flyRewardType) {
  if (!IsFlyTypeEnable(flyRewardType)) {
    engine::Log::Info(engine::Culture::Format("FlyMgr IsFlyTypeEnable false {0}", engine::EnumName(flyRewardType)));
    return;
  }
  if (FlyBtnLogic* btn = FindBtn(flyRewardType)) btn->OpenFlyBtn();
}

void FlyMgr::CloseFlyBtn(FlyRewardType flyRewardType) {
  if (FlyBtnLogic* btn = FindBtn(flyRewardType)) btn->CloseFlyBtn();
}

const FlyBtnLogic* FlyMgr::FlyBtnOf(FlyRewardType flyRewardType) const { return FindBtn(flyRewardType); }

FlyBtnLogic* FlyMgr::FindBtn(FlyRewardType flyRewardType) const {
  const auto* btn = mFlyBtnLogics.Find(flyRewardType);
  return btn ? btn->get() : nullptr;
}

void FlyMgr::OnFactoryChange(const Pebblekit::SendArgs& /*args*/) { CloseFlyBtn(FlyRewardType::AddHero); }
