#pragma once
// The flying reward's logic: every MaxShowFlyTime seconds of play without a flyer on screen it sends one
// out, when a rewarded ad could be shown, and it keeps one side button per reward kind for the main
// screen. The add-hero kind is gated by a check that the park model installs.

#include <functional>
#include <memory>

#include "engine/core/OrderedMap.h"
#include "framework/events/BaseSend.h"
#include "framework/routine/CountDown.h"
#include "framework/singleton/LogicSingleton.h"
#include "monetisation/RewardTypes.h"
#include "monetisation/fly/FlyBtnLogic.h"

class FlyMgr : public LogicSingleton<FlyMgr> {
 public:
  using FuncCheckAddHero = std::function<bool()>;

  inline static bool IsEnabled = false;

  ~FlyMgr() override;

  // One side button per kind, the auto-collect countdown and the park-change listener; installs the
  // manager as the park model's flying-reward gate and switches it on.
  void Init() override;
  // Every frame: the spawn timer, then every side button.
  void LogicUpdate();
  // Counts the time without a flyer and tries to send one when it reaches MaxShowFlyTime.
  void UpdateFlyTime();
  // Restarts the spawn timer and sends a flyer out when a rewarded ad can be shown (the debug menu's
  // flyer entry calls this directly).
  void OpenFly();

  // Every kind but add-hero; add-hero while no check is installed or the check says yes.
  bool IsFlyTypeEnable(FlyRewardType flyRewardType) const;
  void OpenFlyBtn(FlyRewardType flyRewardType);
  void CloseFlyBtn(FlyRewardType flyRewardType);
  // The side button of a kind; null for a value outside the enumeration.
  const FlyBtnLogic* FlyBtnOf(FlyRewardType flyRewardType) const;
  void Clear() {}

  // A flyer is out; the spawn timer waits meanwhile.
  bool IsShowFly = false;
  float curShowFlyTime = 0.0f;
  FuncCheckAddHero mFuncCheckAddHero;

  // Sets the switch, with its reset for tests.
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

 private:
  void OnFactoryChange(const Pebblekit::SendArgs& args);
  FlyBtnLogic* FindBtn(FlyRewardType flyRewardType) const;

  // Built as the other managers build theirs; nothing ticks it.
  std::unique_ptr<Pebblekit::CountDown> mAutoCountDown;
  engine::OrderedMap<FlyRewardType, std::unique_ptr<FlyBtnLogic>> mFlyBtnLogics;
};
