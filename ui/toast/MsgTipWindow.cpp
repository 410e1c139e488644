/*
 * Takes the toast from its text to its close. Tick adds up frame time until closeTime, fires the
 * animator's trigger and starts DelayClose; while coDelay is set, both Tick and the close button
 * do nothing, so one closing is started only once. OnOpen stops a wait still pending from an
 * earlier opening.
 */
#include "ui/toast/MsgTipWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/routine/CoDelegator.h"

namespace {
const engine::ComponentRegistrar<MsgTipWindow> registerMsgTipWindow;
}  // namespace

void MsgTipWindow::ShowTip(std::string_view titleStr) {
  // Shown as written: the message is no format, so braces in it are text.
  if (engine::Text* label = mMsgTipArtWin ? mMsgTipArtWin->txtTitle.Get() : nullptr) label->SetText(titleStr);
  // The manager ignores this while the toast is open, so curTime is not reset: a text set after
  // 1.0 s gets only the remaining 0.5 s before closing starts.
  OpenWindow();
}

void MsgTipWindow::Show(std::string_view titleStr) {
  if (MsgTipWindow* toast = Instance()) {
    toast->ShowTip(titleStr);
  } else {
    engine::Log::Error("MsgTipWindow: no toast to show \"" + std::string(titleStr) + "\"");
  }
}

void MsgTipWindow::OnCloseClick() {
  // Moves the timer to its end, so the next Tick closes along the usual path, trigger and wait
  // included.
  if (!coDelay) curTime = closeTime;
}

void MsgTipWindow::InitCtrl() { mMsgTipArtWin = GetComponent<TQArt::MsgTipArtWin>(); }

void MsgTipWindow::OnPreOpen() { curTime = 0.0f; }

void MsgTipWindow::OnOpen() {
  if (engine::Animator* anim = mMsgTipArtWin ? mMsgTipArtWin->m_anim.Get() : nullptr) anim->Rebind();
  if (coDelay) {
    Pebblekit::CoDelegator::StopCoroutineEx(coDelay);
    coDelay = {};
  }
}

void MsgTipWindow::InitMsg() {
  if (engine::Button* close = mMsgTipArtWin ? mMsgTipArtWin->btnClose.Get() : nullptr) {
    close->onClick.Add({this, &MsgTipWindow::OnCloseClick});
  }
}

void MsgTipWindow::ClearMsg() {
  if (engine::Button* close = mMsgTipArtWin ? mMsgTipArtWin->btnClose.Get() : nullptr) {
    close->onClick.Remove({this, &MsgTipWindow::OnCloseClick});
  }
}

void MsgTipWindow::Tick() {
  if (coDelay) return;
  curTime += engine::Time::frameDelta();
  if (curTime < closeTime) return;
  curTime = 0.0f;
  if (engine::Animator* anim = mMsgTipArtWin ? mMsgTipArtWin->m_anim.Get() : nullptr) anim->SetTrigger("Close");
  coDelay = Pebblekit::CoDelegator::Coroutine(DelayClose());
}

engine::Routine MsgTipWindow::DelayClose() {
  co_await engine::WaitSeconds{kCloseDelay};
  CloseWindow();
  // Until this is cleared, Tick returns at its first line and no new timing can begin.
  coDelay = {};
}
