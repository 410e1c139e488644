/*
 * Gives window tests a clean start and windows they can follow step by step. The constructor
 * resets all static state, SetUp builds the root, and Register() hands the window manager a
 * factory that builds a window for a class in code. Once such a window is opened, its hooks write
 * to one shared journal, which a test reads and empties with Take(). Time moves only when a test
 * calls Frames(), which steps the player. Fixtures that replace SetUp must call MakeRoot()
 * themselves or bring their own root.
 */
#pragma once
// A clean scene, clock, tween registry, event system and window manager per test, a UI root with its six
// layer canvases, and probe windows built in code that write their hooks to a journal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/SingletonRegistry.h"
#include "ui/window/ArtRecord.h"
#include "ui/window/BaseWindowWrapper.h"
#include "ui/window/UIRootTwoD.h"
#include "ui/window/WindowInfo.h"
#include "ui/window/WindowMgr.h"

namespace windowtest {

using Journal = std::vector<std::string>;

// One journal for all windows, so the order of hooks between two windows can be checked too.
inline Journal& TheJournal() {
  static Journal journal;
  return journal;
}

class ProbeArtWin : public TQArt::ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnAction;

  // Used when the record is read from a template; BuildWindow() sets the two references directly.
  void BindFields(engine::TemplateFields& fields) {
    fields("btnClose", btnClose);
    fields("btnAction", btnAction);
  }
};

// A window that records its hooks as "<class>.<hook>" and counts taps of its action button.
template <typename T>
class ProbeWindow : public BaseWindowWrapper<T> {
 public:
  ProbeArtWin* mArtWin = nullptr;
  int actions = 0;

  void InitCtrl() override {
    Note("InitCtrl");
    // The base class depends on T, so the call needs this-> and the template keyword to compile.
    mArtWin = this->template GetComponent<ProbeArtWin>();
  }
  void OnPreOpen() override { Note("OnPreOpen"); }
  void InitMsg() override {
    Note("InitMsg");
    mArtWin->btnClose->onClick.Add({this, &ProbeWindow::OnCloseClick});
    mArtWin->btnAction->onClick.Add({this, &ProbeWindow::OnAction});
  }
  void OnOpen() override { Note("OnOpen"); }
  // Takes off the same pairs of object and method that InitMsg added, so a window opened again
  // does not count a tap twice.
  void ClearMsg() override {
    Note("ClearMsg");
    mArtWin->btnClose->onClick.Remove({this, &ProbeWindow::OnCloseClick});
    mArtWin->btnAction->onClick.Remove({this, &ProbeWindow::OnAction});
  }
  void OnPreClose() override { Note("OnPreClose"); }
  void OnClose() override {
    Note("OnClose");
    // The override only adds the note; the base class still has to do its own part of the close.
    BaseWindow::OnClose();
  }
  void LogicUpdate() override { Note("LogicUpdate"); }

  void OnCloseClick() { this->CloseWindow(); }
  void OnAction() { ++actions; }

 private:
  // For example, WinA opening writes "WinA.OnOpen".
  void Note(const std::string& hook) { TheJournal().push_back(this->WindowName() + "." + hook); }
};

// Separate classes, because windows are registered and named by their type; a test with several
// windows needs one class for each.
class WinA : public ProbeWindow<WinA> {};
class WinB : public ProbeWindow<WinB> {};
class WinC : public ProbeWindow<WinC> {};
class WinD : public ProbeWindow<WinD> {};

// By default a window of the normal layer without animations, inactive until opened, with both its
// info and its art record. Turning off withInfo or withArt leaves that component out.
struct WindowSpec {
  TQArt::WindowType type = TQArt::WindowType::Normal;
  TQArt::OpenAnimType open = TQArt::OpenAnimType::None;
  TQArt::OpenAnimType close = TQArt::OpenAnimType::None;
  float animTime = 0.3f;
  int group = 0;
  bool blockCtrl = true;
  engine::Vec3 defaultPos{};
  engine::Vec3 openPos{};
  bool activeTemplate = false;
  bool withInfo = true;
  bool withArt = true;
};

class WindowTest : public ::testing::Test {
 protected:
  // The reset is here and not in SetUp, so fixtures that override SetUp without calling the base
  // still start clean.
  WindowTest() {
    engine::Log::SetStderrEnabled(false);
    ResetStatics();
  }
  // The body runs before the members are destroyed, so the player still exists during this reset.
  ~WindowTest() override { ResetStatics(); }

  void SetUp() override { MakeRoot(); }

  static void ResetStatics() {
    engine::StaticResets::ResetAll();
    TheJournal().clear();
  }

  // The UI root with its six canvases, sorted by layer.
  UIRootTwoD& MakeRoot() {
    engine::SceneObject& object = engine::SceneObject::Create("UIRoot");
    auto& root = object.AddComponent<UIRootTwoD>();
    // The order must match the values of WindowType: the index picks the slot, the canvas name and
    // the sorting order alike. A new window type needs a new entry here, or the loop runs past the
    // array.
    engine::Ref<engine::Canvas>* slots[] = {&root.normalCanvas, &root.modalCanvas, &root.coinCanvas,
                                            &root.modelUpCoinCanvas, &root.tipCanvas, &root.systemCanvas};
    for (int i = 0; i < TQArt::kWindowTypeCount; ++i) {
      engine::SceneObject& canvas = engine::SceneObject::Create(
          engine::EnumName(static_cast<TQArt::WindowType>(i)) + "Canvas", &object);
      auto& component = canvas.AddComponent<engine::Canvas>();
      component.SetSortingOrder(i);
      *slots[i] = component;
    }
    return root;
  }

  // A full-screen window with a close button at (100, 100) and an action button at (540, 960).
  static engine::SceneObject& BuildWindow(const std::string& objectName, const WindowSpec& spec,
                                          const std::function<void(engine::SceneObject&)>& addWindow) {
    engine::SceneObject& root = engine::SceneObject::Create(objectName);
    root.SetActive(spec.activeTemplate);
    // The middle of a 1080 x 1920 screen.
    root.SetLocalPosition({540.0f, 960.0f, 0.0f});
    root.AddComponent<engine::UiRect>().SetRectSize({1080.0f, 1920.0f});
    root.AddComponent<engine::Image>();
    if (spec.withInfo) {
      auto& info = root.AddComponent<TQArt::WindowInfo>();
      info.windowType = spec.type;
      info.openAnimType = spec.open;
      info.closeAnimType = spec.close;
      info.animTime = spec.animTime;
      info.group = spec.group;
      info.mBlockCtrl = spec.blockCtrl;
      info.defaultPos = spec.defaultPos;
      info.openPos = spec.openPos;
    }
    // Takes a screen position and makes it relative to the root at (540, 960): the close button's
    // (100, 100) becomes (-440, -860), and the action button's becomes (0, 0).
    const auto button = [&root](const char* name, engine::Vec2 at) -> engine::Button& {
      engine::SceneObject& object = engine::SceneObject::Create(name, &root);
      object.SetLocalPosition({at.x - 540.0f, at.y - 960.0f, 0.0f});
      object.AddComponent<engine::UiRect>().SetRectSize({120.0f, 80.0f});
      object.AddComponent<engine::Image>();
      return object.AddComponent<engine::Button>();
    };
    engine::Button& close = button("btnClose", {100.0f, 100.0f});
    engine::Button& action = button("btnAction", {540.0f, 960.0f});
    if (spec.withArt) {
      auto& art = root.AddComponent<ProbeArtWin>();
      art.btnClose = close;
      art.btnAction = action;
    }
    // The window component comes last, so the info, the buttons and the art record are in place
    // when it is added.
    if (addWindow) addWindow(root);
    return root;
  }

  // Registers a template "Win_" + the class name that carries the window component of T.
  template <typename T>
  static void Register(const WindowSpec& spec = {}) {
    // For WinA this gives "Win_WinA". The factory holds copies of the name and the spec, because
    // it is called after Register() has returned.
    const std::string name = "Win_" + WindowMgr::WindowName<T>();
    WindowMgr::Instance().RegPrefab(WindowPrefab(name, [name, spec]() -> engine::SceneObject& {
      return BuildWindow(name, spec, [](engine::SceneObject& o) { o.AddComponent<T>(); });
    }));
  }

  // At 0.05 s a frame, the default animation time of 0.3 s takes about six frames; tests step a
  // little further to be past its end.
  void Frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) player.Step(dt);
  }

  // Emptying the journal lets the next call return only the hooks that came after this one.
  static Journal Take() {
    Journal taken = TheJournal();
    TheJournal().clear();
    return taken;
  }

  engine::Player player;
};

}  // namespace windowtest
