/*
 * Carries a window through opening and closing. DoOpen and DoClose flip hasOpen first, run the
 * hooks for the window and then for its registered sub-views, and end in a tween chosen by
 * WindowInfo. Track decides when OnOpen or OnClose runs: at once without a tween, otherwise at its
 * end. Both directions share one tween handle, so starting either one first kills the tween
 * tracked for the other.
 */
#include "ui/window/BaseWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ui/window/WindowMgr.h"

using TQArt::OpenAnimType;

TQArt::WindowInfo* BaseWindow::windowInfo() {
  if (!m_windowInfo) m_windowInfo = GetComponent<TQArt::WindowInfo>();
  return m_windowInfo.Get();
}

// Since typeid is applied to the object, the result names the concrete window class rather than
// BaseWindow.
std::string BaseWindow::WindowName() const { return WindowMgr::ClassName(engine::PrintableTypeName(typeid(*this))); }

void BaseWindow::CallInit() {
  if (mIsInited) return;
  // Set before InitCtrl, so a nested call does nothing. OnWake, DoOpen and the window manager all
  // come here, and whichever is first does the work.
  mIsInited = true;
  InitCtrl();
}

void BaseWindow::OnWake() {
  CallInit();
  EnsureFadeGroup();
}

engine::FadeGroup& BaseWindow::EnsureFadeGroup() {
  if (!canvasGroup) {
    engine::FadeGroup* found = GetComponent<engine::FadeGroup>();
    canvasGroup = found ? found : &sceneObject().AddComponent<engine::FadeGroup>();
  }
  return *canvasGroup;
}

void BaseWindow::DoOpen() {
  if (hasOpen) return;
  // Set before the hooks, so a hook that asks the manager to open this window again finds it open
  // and changes nothing.
  hasOpen = true;
  CallInit();
  OnPreOpen();
  for (IUILifecyle* view : mSubViews) view->OnPreOpen();
  InitMsg();
  for (IUILifecyle* view : mSubViews) view->InitMsg();
  // Shown only after the content is prepared and the handlers are attached; PlayOpenAnim then sets
  // the tween's starting pose in the same call.
  sceneObject().SetActive(true);
  PlayOpenAnim();
}

void BaseWindow::DoClose(bool needPlay) {
  if (!hasOpen) return;
  // Cleared before the hooks, so a CloseWindow call made from one of them stops at the manager's
  // hasOpen check.
  hasOpen = false;
  ClearMsg();
  for (IUILifecyle* view : mSubViews) view->ClearMsg();
  OnPreClose();
  for (IUILifecyle* view : mSubViews) view->OnPreClose();
  if (needPlay) {
    PlayCloseAnim();
  } else {
    OnClose();
  }
}

void BaseWindow::PlayOpenAnim() {
  // A close tween may still be running from the last closing. If it went on to its end, its
  // OnClose would hide the window that has just been reopened.
  tweener.Kill(false);
  // The window manager makes no window without settings; one that lost them opens without a tween.
  const TQArt::WindowInfo* settings = windowInfo();
  if (!settings) {
    OnOpen();
    return;
  }
  const TQArt::WindowInfo& info = *settings;
  engine::SceneObject& object = sceneObject();
  const float time = info.animTime;
  engine::Tween* tracked = nullptr;
  switch (info.openAnimType) {
    case OpenAnimType::None:
      // With tracked left null, Track calls OnOpen before DoOpen returns.
      break;
    case OpenAnimType::Position:
      // The start is set on each opening: with defaultPos (0, -800, 0) and openPos (0, 0, 0) the
      // window travels 800 in y during animTime.
      object.SetLocalPosition(info.defaultPos);
      tracked = &engine::Tweens::LocalMove(object, info.openPos, time);
      break;
    case OpenAnimType::Scale:
      object.SetLocalScale(engine::Vec3::Zero());
      tracked = &engine::Tweens::Scale(object, 1.0f, time);
      break;
    case OpenAnimType::Alpha:
      EnsureFadeGroup().SetAlpha(0.0f);
      tracked = &engine::Tweens::Fade(EnsureFadeGroup(), 1.0f, time);
      break;
    case OpenAnimType::ScaleAndAlpha:
      EnsureFadeGroup().SetAlpha(0.0f);
      object.SetLocalScale(engine::Vec3::Zero());
      tracked = &engine::Tweens::Scale(object, 1.0f, time);
      // Only the scale tween is tracked and decides when OnOpen runs. The fade has the same length
      // but does not pass through Track, so it must be put on unscaled time here.
      engine::Tweens::Fade(EnsureFadeGroup(), 1.0f, time).UseRealTime();
      break;
    case OpenAnimType::Custom:
      engine::Log::Error("未实现");
      break;
  }
  Track(tracked, &BaseWindow::OnOpen);
}

void BaseWindow::PlayCloseAnim() {
  tweener.Kill(false);
  const TQArt::WindowInfo* settings = windowInfo();
  if (!settings) {
    OnClose();
    return;
  }
  const TQArt::WindowInfo& info = *settings;
  engine::SceneObject& object = sceneObject();
  const float time = info.animTime;
  engine::Tween* tracked = nullptr;
  switch (info.closeAnimType) {
    case OpenAnimType::None:
      break;
    case OpenAnimType::Position:
      // Closing starts from openPos even if the opening move was cut short; the scale and fade
      // cases set no starting value.
      object.SetLocalPosition(info.openPos);
      tracked = &engine::Tweens::LocalMove(object, info.defaultPos, time);
      break;
    case OpenAnimType::Scale:
      tracked = &engine::Tweens::Scale(object, 0.0f, time);
      break;
    case OpenAnimType::Alpha:
      tracked = &engine::Tweens::Fade(EnsureFadeGroup(), 0.0f, time);
      break;
    case OpenAnimType::ScaleAndAlpha:
      tracked = &engine::Tweens::Scale(object, 0.0f, time);
      engine::Tweens::Fade(EnsureFadeGroup(), 0.0f, time).UseRealTime();
      break;
    case OpenAnimType::Custom:
      engine::Log::Error("未实现");
      break;
  }
  Track(tracked, &BaseWindow::OnClose);
}

void BaseWindow::Track(engine::Tween* tracked, void (BaseWindow::*done)()) {
  if (!tracked) {
    (this->*done)();
    return;
  }
  tracked->UseRealTime();
  // Bound to the window: a window destroyed while its tween runs is not called when the tween ends.
  tracked->WhenDone(engine::Delegate<void()>(*this, [this, done] {
    (this->*done)();
    // The hook may have started the next tween; that one stays tracked.
    if (!tweener.IsActive()) tweener.Reset();
  }));
  // Kept so that the next PlayOpenAnim or PlayCloseAnim can kill this tween.
  tweener = *tracked;
}

// Stores a plain pointer, so the sub-view must be unregistered before it is destroyed. Registering
// it twice would run its hooks twice. Do not call this from a sub-view's hook: the loops over
// mSubViews would be left with invalid iterators.
void BaseWindow::RegLifecyle(IUILifecyle& view) { mSubViews.push_back(&view); }

void BaseWindow::UnRegLifecyle(IUILifecyle& view) { std::erase(mSubViews, &view); }

void BaseWindow::OnDestory() {
  DestroyUI();
  for (IUILifecyle* view : mSubViews) view->DestroyUI();
  mSubViews.clear();
}

void BaseWindow::OnClose() { sceneObject().SetActive(false); }

// Goes through the manager instead of calling DoClose, so that the list of open windows is updated
// and the close event is broadcast.
void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(WindowName()); }
