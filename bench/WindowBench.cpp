/*
 * Times a full open and close of a 100-widget window through the window manager, tweens included.
 * The manager is given BuildWindow as a prefab, which returns an inactive root carrying the art
 * record, the window wrapper and the rows. The wrapper finds the art record on its own object and
 * hooks its close button. Scene, tweens, singletons and clock are shared by the process, so they
 * are reset before the UI root and its canvas are made.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/singleton/SingletonRegistry.h"
#include "ui/window/ArtRecord.h"
#include "ui/window/BaseWindowWrapper.h"
#include "ui/window/UIRootTwoD.h"
#include "ui/window/WindowInfo.h"
#include "ui/window/WindowMgr.h"

namespace {

// Holds the widget references the window code needs; BuildWindow fills them in by hand.
class BenchArtWin : public TQArt::ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
};

class BenchWindow : public BaseWindowWrapper<BenchWindow> {
 public:
  // Has to run before InitMsg and ClearMsg, which use mArtWin without a null check. The art record
  // must sit on the same object as the window.
  void InitCtrl() override { mArtWin = GetComponent<BenchArtWin>(); }
  void InitMsg() override { mArtWin->btnClose->onClick.Add({this, &BenchWindow::OnCloseClick}); }
  // Names the same object and method as the Add in InitMsg, which is how the listener to remove is
  // identified.
  void ClearMsg() override { mArtWin->btnClose->onClick.Remove({this, &BenchWindow::OnCloseClick}); }

 private:
  // Runs on a click of the close button; the timed loop closes through WindowMgr instead.
  void OnCloseClick() { CloseWindow(); }

  BenchArtWin* mArtWin = nullptr;
};

engine::SceneObject& Widget(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
  object.AddComponent<engine::UiRect>().SetRectSize({100.0f, 50.0f});
  return object;
}

// A window of 100 widgets: 10 rows, each an image with 3 buttons (image, button, label) and 2 texts.
engine::SceneObject& BuildWindow() {
  engine::SceneObject& root = engine::SceneObject::Create("Win_BenchWindow");
  // Switched off before components are added, so the window is not active while half built.
  root.SetActive(false);
  root.AddComponent<engine::UiRect>().SetRectSize({1080.0f, 1920.0f});
  auto& info = root.AddComponent<TQArt::WindowInfo>();
  info.openAnimType = TQArt::OpenAnimType::ScaleAndAlpha;
  info.closeAnimType = TQArt::OpenAnimType::ScaleAndAlpha;
  auto& art = root.AddComponent<BenchArtWin>();
  root.AddComponent<BenchWindow>();
  int widgets = 0;
  for (int r = 0; r < 10; ++r) {
    engine::SceneObject& row = Widget("row" + std::to_string(r), root);
    row.AddComponent<engine::Image>();
    ++widgets;
    for (int b = 0; b < 3; ++b) {
      engine::SceneObject& button = Widget("btn" + std::to_string(b), row);
      button.AddComponent<engine::Image>();
      auto& component = button.AddComponent<engine::Button>();
      // Only the first button made, btn0 of row0, becomes the close button; later ones find the
      // reference already set.
      if (!art.btnClose) art.btnClose = component;
      Widget("label", button).AddComponent<engine::Text>().SetText("Buy");
      widgets += 2;
    }
    // With these texts a row has 1 image, 3 buttons, 3 labels and 3 texts, so ten rows give 100
    // widgets without the root.
    for (int t = 0; t < 3; ++t) {
      Widget("txt" + std::to_string(t), row).AddComponent<engine::Text>().SetText("1.23K");
      ++widgets;
    }
  }
  return root;
}

void BM_OpenAndCloseA100WidgetWindow(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  engine::Tweens::Reset();
  SingletonRegistry::ResetAll();
  engine::Time::Reset();
  engine::SceneObject& rootObject = engine::SceneObject::Create("UIRoot");
  auto& root = rootObject.AddComponent<UIRootTwoD>();
  engine::SceneObject& canvas = engine::SceneObject::Create("NormalCanvas", &rootObject);
  root.normalCanvas = canvas.AddComponent<engine::Canvas>();
  WindowMgr::Instance().RegPrefab(WindowPrefab("Win_BenchWindow", &BuildWindow));
  BenchWindow* window = BenchWindow::Instance();
  for (auto _ : state) {
    // Each tween runs to its end within one frame of the tween phase.
    BenchWindow::OpenWindow();
    engine::Time::Advance(0.5f);
    engine::Tweens::Tick();
    // Closing starts only after the opening tweens have finished, so each iteration covers both
    // animations in full.
    WindowMgr::Instance().CloseWindow<BenchWindow>();
    engine::Time::Advance(0.5f);
    engine::Tweens::Tick();
  }
  // The loop ends on a close, so a window that is still active here shows that closing did not
  // take effect.
  if (!window || window->sceneObject().IsActiveSelf()) state.SkipWithError("the window did not open and close");
  state.SetLabel("with its ScaleAndAlpha tweens run to their end");
  engine::Scene::Reset();
  SingletonRegistry::ResetAll();
}
BENCHMARK(BM_OpenAndCloseA100WidgetWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
