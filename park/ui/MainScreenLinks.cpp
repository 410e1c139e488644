/*
 * Gives the main screen a single replaceable access point to other managers and windows. Get
 * returns whatever Links() currently points at, which is the built-in DefaultLinks until Install
 * swaps in another object. The defaults look their managers up on each call, so a manager that
 * appears later is picked up without a new install.
 */
#include "park/ui/MainScreenLinks.h"

#include <string>

#include "framework/singleton/SingletonRegistry.h"
#include "monetisation/fly/FlyMgr.h"
#include "monetisation/fly/FlyRewardWindow.h"
#include "monetisation/guide/GuideMgr.h"
#include "monetisation/spin/SpinMgr.h"
#include "park/economy/MainTaskInfo.h"
#include "park/economy/MainTaskMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "ui/window/WindowMgr.h"

namespace Tidewell {
namespace {

BaseWindow& AddPlainWindow(engine::SceneObject& object) { return object.AddComponent<BaseWindow>(); }

// IsEnabled is tested first, so Instance is not called while the manager is disabled.
FlyMgr* Fly() { return FlyMgr::IsEnabled ? FlyMgr::Instance() : nullptr; }

class DefaultLinks final : public IMainScreenLinks {
 public:
  int mCurGuideIndex() const override {
    GuideMgr* guide = GuideMgr::Instance();
    return guide ? guide->mCurGuideIndex() : 0;
  }
  void TriggerGuide(int step) override {
    if (GuideMgr* guide = GuideMgr::Instance()) guide->TriggerGuide(step, false);
  }
  bool FirstTaskCanUp() const override {
    const MainTaskMgr* tasks = MainTaskMgr::Instance();
    FactoryDataMgr* parks = FactoryDataMgr::Instance();
    // Both managers are needed, one for the current park id and one for its task; lacking either
    // gives null and so false.
    MainTaskInfo* first = tasks && parks ? tasks->FirstTaskOfFacID(parks->mCurFacID()) : nullptr;
    return first && first->CanUp().mSuccess;
  }
  int mSpinNum() const override {
    SpinMgr* spins = SpinMgr::IsEnabled ? SpinMgr::Instance() : nullptr;
    return spins ? spins->mSpinNum() : 0;
  }
  float FlyBtnLeftTime(FlyRewardType flyRewardType) const override {
    const FlyBtnLogic* btn = Fly() ? Fly()->FlyBtnOf(flyRewardType) : nullptr;
    return btn ? btn->mFlyBtnLeftTime() : 0.0f;
  }
  void CloseFlyBtn(FlyRewardType flyRewardType) override {
    if (FlyMgr* fly = Fly()) fly->CloseFlyBtn(flyRewardType);
  }
  void OpenFlyReward(FlyRewardType flyRewardType) override { FlyRewardWindow::OpenWindow(flyRewardType); }
  void OpenWindow(std::string_view windowName) override {
    WindowMgr::Instance().OpenWindow(std::string(windowName), &AddPlainWindow);
  }
};

// links starts at the neighbouring neutral member, so a copy of this struct would still point into
// the original.
struct Installed {
  DefaultLinks neutral;
  IMainScreenLinks* links = &neutral;
};

// Built on first use, so it is ready even for a call made during another file's static
// initialisation.
Installed& Links() {
  static Installed installed;
  return installed;
}

}  // namespace

IMainScreenLinks& MainScreenLinks::Get() { return *Links().links; }

// Only the pointer is kept and nothing here deletes it: the caller owns the object and must keep
// it alive until Reset or another Install.
void MainScreenLinks::Install(IMainScreenLinks* links) {
  SingletonRegistry::Track(&MainScreenLinks::Reset);
  Links().links = links ? links : &Links().neutral;
}

void MainScreenLinks::Reset() { Links().links = &Links().neutral; }

}  // namespace Tidewell
