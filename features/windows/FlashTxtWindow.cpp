/*
 * Shows and hides a text on event, driven by a small timer. OnFlash fills the label and arms the
 * timer, LogicUpdate adds up frame time while it is armed, and Hide disarms it whether time ran
 * out or an event asked for it.
 */
#include "features/windows/FlashTxtWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "framework/events/EventManager.h"

namespace {
const engine::ComponentRegistrar<FlashTxtWindow> registerFlashTxtWindow;
const engine::ComponentRegistrar<TQArt::FlashTxtArtWin> registerFlashTxtArtWin;
}  // namespace

void TQArt::FlashTxtArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mTxtParent", mTxtParent);
  fields("mTxt", mTxt);
}

void FlashTxtWindow::InitCtrl() {
  mFlashTxtArtWin = GetComponent<TQArt::FlashTxtArtWin>();
  // Starts hidden, before any event has come in.
  ShowText(false);
}

void FlashTxtWindow::InitMsg() { Pebblekit::EventManager::AddListener(this, &FlashTxtWindow::OnFlash); }

// Must name the same object and method as the registration in InitMsg, so the two are changed
// together.
void FlashTxtWindow::ClearMsg() { Pebblekit::EventManager::RemoveListener(this, &FlashTxtWindow::OnFlash); }

void FlashTxtWindow::ShowText(bool shown) const {
  // Does nothing when the art record or its text object is missing.
  if (engine::SceneObject* parent = mFlashTxtArtWin ? mFlashTxtArtWin->mTxtParent.Get() : nullptr) parent->SetActive(shown);
}

void FlashTxtWindow::OnFlash(const LGFlashTxt& e) {
  if (!e.mIsShow) {
    Hide();
    return;
  }
  ShowText(true);
  // Shown as written: the text is no format, so braces in it are text.
  if (engine::Text* label = mFlashTxtArtWin ? mFlashTxtArtWin->mTxt.Get() : nullptr) label->SetText(e.mFlashTxt);
  mPassTime = 0.0f;
  mIsFlash = true;
  mDuration = e.mSecs;
}

void FlashTxtWindow::LogicUpdate() {
  if (!mIsFlash) return;
  mPassTime += engine::Time::frameDelta();
  // A duration of 0 or less therefore hides the text on the next update.
  if (mPassTime >= mDuration) Hide();
}

void FlashTxtWindow::Hide() {
  mPassTime = 0.0f;
  mIsFlash = false;
  ShowText(false);
}
