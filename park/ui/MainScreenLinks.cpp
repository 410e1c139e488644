#include "park/ui/MainScreenLinks.h"

#include <string>

#include "framework/singleton/SingletonRegistry.h"
#include "monetisation/guide/GuideMgr.h"
#include "park/economy/MainTaskInfo.h"
#include "park/economy/MainTaskMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "ui/window/WindowMgr.h"

namespace Tidewell {
namespace {

BaseWindow& AddPlainWindow(engine::SceneObject& object) { return object.AddComponent<BaseWindow>(); }

class NeutralLinks final : public IMainScreenLinks {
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
    MainTaskInfo* first = tasks && parks ? tasks->FirstTaskOfFacID(parks->mCurFacID()) : nullptr;
    return first && first->CanUp().mSuccess;
  }
  int mSpinNum() const override { return 0; }
  float FlyBtnLeftTime(FlyRewardType) const override { return 0.0f; }
  void CloseFlyBtn(FlyRewardType) override {}
  void OpenFlyReward(FlyRewardType) override {}
  void OpenWindow(std::string_view windowName) override {
    WindowMgr::Instance().OpenWindow(std::string(windowName), &AddPlainWindow);
  }
};

struct Installed {
  NeutralLinks neutral;
  IMainScreenLinks* links = &neutral;
};

Installed& Links() {
  static Installed installed;
  return installed;
}

}  // namespace

IMainScreenLinks& MainScreenLinks::Get() { return *Links().links; }

void MainScreenLinks::Install(IMainScreenLinks* links) {
  SingletonRegistry::Track(&MainScreenLinks::Reset);
  Links().links = links ? links : &Links().neutral;
}

void MainScreenLinks::Reset() { Links().links = &Links().neutral; }

}  // namespace Tidewell
