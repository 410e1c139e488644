#pragma once
// The base of every window. The window manager makes each window once and opens and closes it; the
// hooks run in this order:
//   InitCtrl once (binds the art record), when the window is made;
//   on open:  OnPreOpen, InitMsg, the object shows, the open tween, OnOpen when the tween has ended;
//   on close: ClearMsg, OnPreClose, the close tween, OnClose when the tween has ended (the base hides
//             the object).
// A window counts as open from the start of its opening to the start of its closing. Window tweens run
// on unscaled time, so windows open and close while the game's time scale is 0.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/FadeGroup.h"
#include "ui/window/IUILifecyle.h"
#include "ui/window/WindowInfo.h"

class BaseWindow : public engine::Component {
 public:
  engine::Ref<TQArt::WindowInfo> m_windowInfo;
  bool hasOpen = false;
  // The running open or close tween that decides when OnOpen or OnClose runs.
  engine::TweenHandle tweener;
  engine::Ref<engine::FadeGroup> canvasGroup;
  std::vector<IUILifecyle*> mSubViews;
  bool mIsInited = false;

  // Fetched from the window's own object on first use and kept; none when the object has none.
  TQArt::WindowInfo* windowInfo();
  // The window's class name without namespace: its name in the window manager.
  std::string WindowName() const;

  // Runs InitCtrl once.
  void CallInit();
  // Called by the window manager only.
  void DoOpen();
  void DoClose(bool needPlay);
  void PlayOpenAnim();
  void PlayCloseAnim();

  void RegLifecyle(IUILifecyle& view);
  void UnRegLifecyle(IUILifecyle& view);
  // DestroyUI of the window and of every sub-view, then forgets the sub-views.
  void OnDestory();

  virtual void InitCtrl() {}
  // Every frame while open.
  virtual void LogicUpdate() {}
  virtual void DestroyUI() {}
  virtual void OnPreOpen() {}
  virtual void OnOpen() {}
  virtual void OnPreClose() {}
  // Hides the window; overrides call the base.
  virtual void OnClose();
  virtual void InitMsg() {}
  virtual void ClearMsg() {}
  virtual void InitBtn() {}
  // Asks the window manager to close this window.
  virtual void CloseWindow();

 protected:
  // Runs InitCtrl if it has not run and makes sure the object has a canvas group.
  void OnWake() override;

 private:
  engine::FadeGroup& EnsureFadeGroup();
  // Runs `done` (OnOpen or OnClose) when the tween ends, on unscaled time, or at once without a tween.
  void Track(engine::Tween* tracked, void (BaseWindow::*done)());
};
