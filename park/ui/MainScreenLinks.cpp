#include "park/ui/MainScreenLinks.h"

#include <string>

#include "framework/singleton/SingletonRegistry.h"
#include "ui/window/WindowMgr.h"

namespace Tidewell {
namespace {

BaseWindow& AddPlainWindow(engine::SceneObject& object) { return object.AddComponent<BaseWindow>(); }

class NeutralLinks final : public IMainScreenLinks {
 public:
  int mCurGuideIndex() const override { return 0; }
  void TriggerGuide(int) override {}
  bool FirstTaskCanUp() const override { return false; }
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
