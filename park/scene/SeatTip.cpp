/*
 * Takes a pooled tip bubble through one life: SetTip readies it, IncTip adds to the same amount,
 * and a tap pays the sum, hides the bubble and starts the delay that ends in ClearData. SetTip has
 * to come first, since it resets the collected flag and the collider.
 */
#include "park/scene/SeatTip.h"

#include "engine/physics/Collider.h"
#include "framework/pool/ObjectPool.h"
#include "park/model/Wallet.h"
#include "park/scene/Factory.h"
#include "park/scene/GameViewMgr.h"
#include "park/scene/SceneLook.h"
#include "shell/FrameworkUtil.h"

namespace Tidewell {

void SeatTip::BindFields(engine::TemplateFields& fields) {
  fields("mTxtTip", mTxtTip);
  fields("mModel", mModel);
  fields("mClickVfx", mClickVfx);
}

void SeatTip::SetTip(double tip) {
  // A recycle still pending from an earlier life would otherwise take the new bubble away.
  StopRoutine(mClearRoutine);
  mIsCollected_ = false;
  SetTappable(true);
  if (engine::Text* text = mTxtTip.Get()) text->sceneObject().SetActive(true);
  SetShown(mModel, true);
  mTipReward = tip;
  RefreshView();
}

void SeatTip::IncTip(double tip) {
  // SetTip(10) followed by IncTip(5) pays 15 with one tap.
  mTipReward += tip;
  RefreshView();
}

void SeatTip::RefreshView() {
  engine::Text* text = mTxtTip.Get();
  if (!text) return;
  text->SetText(FrameworkUtil::ShortStr(mTipReward));
  FaceCamera(text->sceneObject());
}

void SeatTip::OnClicked() {
  if (mIsCollected_) return;
  // Set before the payment, so a further tap cannot pay the same tip again.
  mIsCollected_ = true;
  SetTappable(false);
  Wallet::AddCoin(mTipReward);
  const GameViewMgr* views = GameViewMgr::Instance();
  if (Factory* view = views ? views->mCurFacView() : nullptr) view->ShowEarn(sceneObject().position(), mTipReward);
  if (engine::Text* text = mTxtTip.Get()) text->sceneObject().SetActive(false);
  SetShown(mModel, false);
  if (engine::ParticleSystem* vfx = mClickVfx.Get()) vfx->Play();
  // Out of the seat's container, so that the next tip there starts a new bubble.
  sceneObject().SetParent(nullptr, true);
  mClearRoutine = StartRoutine(DelayClear());
}

void SeatTip::ClearData() {
  // Cancels a pending delayed clear, which would otherwise recycle the object a second time.
  StopRoutine(mClearRoutine);
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

engine::Routine SeatTip::DelayClear() {
  co_await engine::WaitSeconds{kClearDelaySecs};
  ClearData();
}

void SeatTip::SetTappable(bool tappable) {
  if (auto* collider = sceneObject().GetComponent<engine::Collider>()) collider->SetEnabled(tappable);
}

}  // namespace Tidewell
