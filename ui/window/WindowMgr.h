#pragma once
// The window registry and opener: finds a window's template by its class name, makes each window once
// (closed, with InitCtrl run) and keeps it, opens and closes windows with their tweens, closes the other
// windows of a group, ticks open windows every frame and tells whether an open window blocks camera
// control. A window's template is the one registered under its name, else "Win_" + its name in the
// project's window folder, else in "ui" at the resource root.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/singleton/TQSingleton.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/WindowPrefab.h"

class WindowMgr : public TQSingleton<WindowMgr> {
 public:
  // Adds the window component of a class to an object whose template has none.
  using AddWindow = BaseWindow& (*)(engine::SceneObject&);

  engine::OrderedMap<std::string, WindowPrefab> mUIPrefabs;
  // The project folder of window templates.
  std::string mUIPath;
  engine::OrderedMap<std::string, engine::Ref<BaseWindow>> mCachedWins;
  // In the order the windows were made.
  std::vector<std::string> mCachedWinNames;
  // In the order the windows were opened.
  std::vector<std::string> mOpenWinNames;

  // A class name without its namespace ("Tidewell.MainWindow" gives "MainWindow").
  static std::string ClassName(std::string_view printableTypeName);
  template <typename T>
  static std::string WindowName() {
    return ClassName(engine::TypeName<T>());
  }
  // The name a template registers under: its object's name with every "Win_" removed.
  static std::string RegisteredName(std::string_view templateName);

  // Registers the template under the name; one registered before under that name is replaced.
  void RegPrefab(const std::string& name, WindowPrefab prefab);
  // Registers the template under its RegisteredName.
  void RegPrefab(WindowPrefab prefab);
  bool IsConfiged(const std::string& name) const { return mUIPrefabs.Contains(name); }
  void RegUIPath(std::string path) { mUIPath = std::move(path); }

  template <typename T>
  T* GetWindow() {
    return dynamic_cast<T*>(GetWindow(WindowName<T>(), &AddWindowOf<T>));
  }
  // The window made for the name, or a new one from its template; none (and nothing kept) when there is
  // no usable template, so a later request tries again.
  BaseWindow* GetWindow(const std::string& name, AddWindow add);

  template <typename T>
  void OpenWindow() {
    OpenWindow(WindowName<T>(), &AddWindowOf<T>);
  }
  void OpenWindow(const std::string& name, AddWindow add);
  template <typename T>
  void CloseWindow() {
    CloseWindow(WindowName<T>());
  }
  void CloseWindow(const std::string& winName);
  void CloseGroupWindow(int group);

  // Frame tick: every open window's LogicUpdate, the last made first.
  void LogicUpdate();
  bool IsBlockCtrl() const;
  bool mBlockCtrl() const { return IsBlockCtrl(); }
  int mOpenedWinNum() const;

  void Init() {}
  // Forgets the made windows without touching them.
  void Clear();

 private:
  template <typename T>
  static BaseWindow& AddWindowOf(engine::SceneObject& object) {
    return object.AddComponent<T>();
  }
  BaseWindow* FindCached(const std::string& name) const;
  BaseWindow* InstantiateWin(const std::string& name, AddWindow add);
  WindowPrefab FindPrefab(const std::string& name) const;
};
