/*
 * Connects the open button to the FreeBox component found on the box object. InitCtrl must run
 * before a tap can open anything, since the tap handler goes through mFreeBox and only disables
 * the button when that is null.
 */
#include "park/ui/FreeBoxWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Tidewell {
namespace {
const engine::ComponentRegistrar<FreeBoxWindow> registerFreeBoxWindow;
}  // namespace

void FreeBoxWindow::InitCtrl() {
  mArtWin = GetComponent<TQArt::NibFreeBoxArtWin>();
  engine::SceneObject* box = mArtWin ? mArtWin->mFreeBoxGo.Get() : nullptr;
  mFreeBox = box ? box->GetComponent<FreeBox>() : nullptr;
  if (!mFreeBox) engine::Log::Error("FreeBoxWindow: the box object has no FreeBox");
}

void FreeBoxWindow::InitMsg() {
  if (engine::Button* open = mArtWin ? mArtWin->mBtnOk.Get() : nullptr) {
    open->onClick.Add({this, &FreeBoxWindow::OnBtnOpenBox});
    // Undoes the disabling done by OnBtnOpenBox.
    open->SetInteractable(true);
  }
}

void FreeBoxWindow::ClearMsg() {
  if (engine::Button* open = mArtWin ? mArtWin->mBtnOk.Get() : nullptr) open->onClick.Clear();
}

void FreeBoxWindow::OnBtnOpenBox() {
  // Disabled before opening, because the reward is delayed and a second tap would start another
  // routine and grant the box twice.
  if (engine::Button* open = mArtWin ? mArtWin->mBtnOk.Get() : nullptr) open->SetInteractable(false);
  if (mFreeBox) mFreeBox->OpenBox();
}

}  // namespace Tidewell
