/*
 * Makes each window on first request, keeps it under its class name and opens and closes it by
 * that name. GetWindow looks in the cache first; failing that, InstantiateWin copies the template
 * that FindPrefab picks. OpenWindow and CloseWindow update mOpenWinNames, let the window run its
 * hooks and then broadcast an event. The cache holds references, so a window destroyed elsewhere
 * reads as absent and is made anew on the next request.
 */
#include "ui/window/WindowMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "framework/events/EventManager.h"
#include "shell/events/AppEvents.h"
#include "ui/window/ArtRecord.h"
#include "ui/window/UIRootTwoD.h"

std::string WindowMgr::ClassName(std::string_view printableTypeName) {
  // "Game.UI.ShopWindow" gives "ShopWindow"; a name without a dot is returned whole.
  const std::size_t dot = printableTypeName.rfind('.');
  return std::string(dot == std::string_view::npos ? printableTypeName : printableTypeName.substr(dot + 1));
}

std::string WindowMgr::RegisteredName(std::string_view templateName) {
  constexpr std::string_view kPrefix = "Win_";
  std::string name(templateName);
  // Removes the prefix wherever it stands, so "Win_Shop" gives "Shop". The search goes on from the
  // place of the cut: "WWin_in_X" becomes "Win_X" and stays so, because the new prefix starts
  // before that place.
  for (std::size_t at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix, at)) {
    name.erase(at, kPrefix.size());
  }
  return name;
}

void WindowMgr::RegPrefab(const std::string& name, WindowPrefab prefab) { mUIPrefabs.Set(name, std::move(prefab)); }

void WindowMgr::RegPrefab(WindowPrefab prefab) {
  // The name has to be worked out before prefab is moved from in the next call.
  const std::string name = RegisteredName(prefab.name());
  RegPrefab(name, std::move(prefab));
}

BaseWindow* WindowMgr::FindCached(const std::string& name) const {
  const engine::Ref<BaseWindow>* cached = mCachedWins.Find(name);
  return cached ? cached->Get() : nullptr;
}

BaseWindow* WindowMgr::GetWindow(const std::string& name, AddWindow add) {
  if (BaseWindow* cached = FindCached(name)) return cached;
  BaseWindow* window = InstantiateWin(name, add);
  if (!window) return nullptr;
  // A window destroyed by hand is made again under the same name and keeps its first place.
  if (!mCachedWins.Contains(name)) mCachedWinNames.push_back(name);
  mCachedWins.Set(name, window);
  return window;
}

WindowPrefab WindowMgr::FindPrefab(const std::string& name) const {
  // A registered prefab wins over files. For "Shop", the file under mUIPath is tried next and
  // "ui/Win_Shop" last; if that fails too, the result is an empty prefab, which InstantiateWin
  // tests for.
  if (const WindowPrefab* registered = mUIPrefabs.Find(name)) return *registered;
  if (!mUIPath.empty()) {
    if (auto project = engine::Template::Load(mUIPath + "/Win_" + name)) return WindowPrefab(std::move(project));
  }
  return WindowPrefab(engine::Template::Load("ui/Win_" + name));
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& name, AddWindow add) {
  const WindowPrefab prefab = FindPrefab(name);
  if (!prefab) {
    engine::Log::Error(engine::Culture::Format("无法获得窗口{0}资源！", name));
    return nullptr;
  }
  const auto reportMissing = [&name, &prefab](bool hasInfo) {
    engine::Log::Error("Window " + name + " not made: its template " + prefab.name() + " has no " +
                       (hasInfo ? "art record" : "WindowInfo"));
  };
  // Checked before copying too, so that no window of an active template wakes without its record.
  if (!prefab.MayCarry<TQArt::WindowInfo>() || !prefab.MayCarry<TQArt::ArtRecord>()) {
    reportMissing(prefab.MayCarry<TQArt::WindowInfo>());
    return nullptr;
  }
  engine::SceneObject& copy = prefab.Instantiate();
  copy.SetName("Win_" + name);
  // A new window starts closed; DoOpen is what activates it.
  copy.SetActive(false);
  TQArt::WindowInfo* info = copy.GetComponent<TQArt::WindowInfo>();
  // The earlier check asked the template, this one asks the copy itself. A copy that fails is
  // destroyed, so no half-made window stays in the scene.
  if (!info || !copy.GetComponent<TQArt::ArtRecord>()) {
    reportMissing(info != nullptr);
    copy.Destroy();
    return nullptr;
  }
  BaseWindow* window = copy.GetComponent<BaseWindow>();
  // A window component already on the template is used as it is; otherwise the caller's function
  // adds one.
  if (!window) window = &add(copy);
  // Other code binds a window's art record before it first opens, whether or not the template woke.
  window->CallInit();
  if (UIRootTwoD* root = UIRootTwoD::Instance()) {
    root->SortWindow(copy, info->windowType);
  } else {
    engine::Log::Warning("Window " + name + " made without a UI root: it stays at the scene root");
  }
  return window;
}

void WindowMgr::OpenWindow(const std::string& name, AddWindow add) {
  BaseWindow* window = GetWindow(name, add);
  if (!window) {
    engine::Log::Error("open window fail window is null " + name);
    return;
  }
  // The flag is already false while a close tween runs, so a window on its way out can be
  // reopened.
  if (window->hasOpen) {
    engine::Log::Info("open window is open " + name);
    return;
  }
  const TQArt::WindowInfo* info = window->windowInfo();
  if (!info) {
    engine::Log::Error("open window fail window has no WindowInfo " + name);
    return;
  }
  // Done before this window is listed, so it cannot be closed as a member of its own group.
  // Opening a window of group 3 closes the open ones of group 3; group 0 closes nothing.
  if (info->group != 0) CloseGroupWindow(info->group);
  // A window destroyed while open left its name behind; the window made again is listed once.
  std::erase(mOpenWinNames, name);
  mOpenWinNames.push_back(name);
  window->sceneObject().MoveToLast();
  window->DoOpen();
  // Sent when DoOpen returns, which may be before the open tween has ended and OnOpen has run.
  Pebblekit::EventManager::Broadcast(LGEventOpenWindow(name));
}

void WindowMgr::CloseWindow(const std::string& winName) {
  BaseWindow* window = FindCached(winName);
  if (!window) return;
  if (!window->hasOpen) {
    engine::Log::Info("close win while not open: " + winName);
    return;
  }
  if (const auto it = std::find(mOpenWinNames.begin(), mOpenWinNames.end(), winName); it != mOpenWinNames.end()) {
    // The name goes before DoClose runs, so a hook that opens or closes other windows works on a
    // list without this one.
    mOpenWinNames.erase(it);
  }
  window->DoClose(true);
  Pebblekit::EventManager::Broadcast(LGEventCloseWindow(winName));
}

void WindowMgr::CloseGroupWindow(int group) {
  // Works on a copy because each CloseWindow call erases a name from mOpenWinNames, which would
  // invalidate a loop over the list itself.
  const std::vector<std::string> open = mOpenWinNames;
  for (const std::string& name : open) {
    BaseWindow* window = FindCached(name);
    if (window && window->windowInfo() && window->windowInfo()->group == group) window->CloseWindow();
  }
}

void WindowMgr::LogicUpdate() {
  // Runs from the last name to the first, so a window made during an update is appended behind the
  // loop and waits for the next pass. With three names it visits 2, 1 and 0; with none it does not
  // start.
  for (std::size_t i = mCachedWinNames.size(); i-- > 0;) {
    BaseWindow* window = FindCached(mCachedWinNames[i]);
    if (window && window->hasOpen) window->LogicUpdate();
  }
}

bool WindowMgr::IsBlockCtrl() const {
  for (const auto& [name, ref] : mCachedWins) {
    BaseWindow* window = ref.Get();
    // A window stops blocking as soon as it starts to close, because hasOpen is cleared before the
    // close tween.
    if (window && window->hasOpen && window->windowInfo() && window->windowInfo()->mBlockCtrl) return true;
  }
  return false;
}

int WindowMgr::mOpenedWinNum() const {
  int open = 0;
  // Counts the windows themselves, since mOpenWinNames can still hold the name of one destroyed
  // while open.
  for (const auto& [name, ref] : mCachedWins) open += ref && ref->hasOpen ? 1 : 0;
  return open;
}

// Forgets the windows without closing or destroying them, and keeps the registered prefabs. A
// later GetWindow for the same name makes a new copy.
void WindowMgr::Clear() {
  mCachedWins.Clear();
  mCachedWinNames.clear();
  mOpenWinNames.clear();
}
