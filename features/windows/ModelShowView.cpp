/*
 * Borrows a model from the object pool, puts it under a slot's turntable and returns it when the
 * slot is cleared or refilled. SetData prepares an endless turning tween and leaves it rewound;
 * mIsFinalSelected later plays or rewinds that same tween. The tween is found again by its
 * target's address, so no handle to it is kept.
 */
#include "features/windows/ModelShowView.h"

#include <bit>

#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"

namespace {
const engine::ComponentRegistrar<TQArt::ModelShowArtView> registerModelShowArtView;

// Tweens are looked up by address, and a base class part can sit at a different address from the
// whole object. Converting to Trackable first gives the kill, play and rewind calls one common
// key.
const void* TweenTarget(const engine::SceneObject& object) { return static_cast<const engine::Trackable*>(&object); }

// The lowest layer a mask holds; an empty mask gives layer 0.
int LayerOf(std::uint32_t mask) { return mask == 0u ? 0 : std::countr_zero(mask); }
}  // namespace

void TQArt::ModelShowArtView::BindFields(engine::TemplateFields& fields) {
  fields("mMainBtn", mMainBtn);
  fields("mModelRotateContainer", mModelRotateContainer);
  fields("mSelectedEffect", mSelectedEffect);
  fields("mFinalSelectEffect", mFinalSelectEffect);
  fields("mIsRotate", mIsRotate);
  fields("mStartAngleY", mStartAngleY);
  fields("mEndAngleY", mEndAngleY);
  fields("mRotateTime", mRotateTime);
  fields("mModelLayer", mModelLayer);
}

ModelShowView::ModelShowView(TQArt::ModelShowArtView& record) : mModelShowArtView(record) {
  if (engine::Button* button = record.mMainBtn.Get()) button->onClick.Add({this, &ModelShowView::OnClick});
}

void ModelShowView::SetData(std::string_view templatePath, int index) {
  // The previous model has to go back before mModel is overwritten, or its reference would be lost
  // without a Recycle.
  ClearData();
  mIndex = index;
  TQArt::ModelShowArtView* record = mModelShowArtView.Get();
  engine::SceneObject* container = record ? record->mModelRotateContainer.Get() : nullptr;
  if (!container) return;
  mModel = ObjectPool::Instance().Get(templatePath, container, true);
  if (engine::SceneObject* model = mModel.Get()) {
    // A pooled model may still carry the placement of its last use, so its local transform is
    // reset under the new parent.
    model->SetLocalPosition(engine::Vec3::Zero());
    model->SetLocalRotation(engine::Quat::Identity());
    model->SetLocalScale(engine::Vec3::One());
    Util::SetLayerRecursively(*model, kUILayer);
  }
  engine::Tweens::Kill(TweenTarget(*container));
  if (record->mIsRotate) {
    container->SetLocalEulerAngles({0.0f, record->mStartAngleY, 0.0f});
    // FastBeyond360 permits a full turn where the shortest path from 0 to 360 would be no
    // movement. Incremental loops continue from the angle reached, so the defaults give a steady
    // 72 degrees per second.
    engine::Tweens::LocalRotate(*container, {0.0f, record->mEndAngleY, 0.0f}, record->mRotateTime,
                                engine::RotateMode::FastBeyond360)
        .WithEase(engine::Ease::Linear)
        .WithLoops(-1, engine::LoopType::Incremental);
  }
  // These calls follow the tween's creation because clearing the final mark rewinds it, which
  // holds a newly filled slot still.
  mIsSelected(false);
  mIsFinalSelected(false);
}

void ModelShowView::ClearData() {
  const TQArt::ModelShowArtView* record = mModelShowArtView.Get();
  if (!record) return;
  if (const engine::SceneObject* container = record->mModelRotateContainer.Get()) {
    engine::Tweens::Kill(TweenTarget(*container));
  }
  engine::SceneObject* model = mModel.Get();
  if (!model) return;
  // The layer is changed while the model is still held, so it enters the pool off the UI layer.
  Util::SetLayerRecursively(*model, LayerOf(record->mModelLayer));
  ObjectPool::Instance().Recycle(model, true);
  model->SetLocalScale(engine::Vec3::One());
  // With the reference dropped, a second ClearData finds no model, so confirming and then
  // reopening the window recycles each model once.
  mModel.Reset();
}

void ModelShowView::mIsSelected(bool selected) {
  _mSelected = selected;
  if (engine::SceneObject* effect = mModelShowArtView ? mModelShowArtView->mSelectedEffect.Get() : nullptr) {
    effect->SetActive(selected);
  }
}

void ModelShowView::mIsFinalSelected(bool selected) {
  _mFinalSelected = selected;
  const TQArt::ModelShowArtView* record = mModelShowArtView.Get();
  if (!record) return;
  if (engine::SceneObject* effect = record->mFinalSelectEffect.Get()) effect->SetActive(selected);
  const engine::SceneObject* container = record->mModelRotateContainer.Get();
  if (!container) return;
  if (selected) {
    engine::Tweens::Play(TweenTarget(*container));
  } else {
    engine::Tweens::Rewind(TweenTarget(*container));
  }
}

void ModelShowView::OnClick() { mOnSelected.Invoke(mIndex); }
