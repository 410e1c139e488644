#pragma once
// A model preview slot of a window: a pooled model on the UI layer under a turntable, a selected and a
// final-selected effect, a turntable that turns only while final-selected, and the slot's tap reported
// with its index.

#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "features/windows/ModelShowArtView.h"

class ModelShowView : public engine::Trackable {
 public:
  // The layer preview models are shown on.
  static constexpr int kUILayer = 5;

  engine::Ref<TQArt::ModelShowArtView> mModelShowArtView;
  engine::Ref<engine::SceneObject> mModel;
  // Raised with mIndex when the slot is tapped.
  engine::Event<int> mOnSelected;
  int mIndex = 0;

  // Keeps the record and makes its button call OnClick (for as long as this view lives).
  explicit ModelShowView(TQArt::ModelShowArtView& record);
  ModelShowView(const ModelShowView&) = delete;
  ModelShowView& operator=(const ModelShowView&) = delete;

  // Shows the pool's model of the template path in this slot; a path the pool has no template for
  // leaves the slot empty.
  void SetData(std::string_view templatePath, int index);
  // Gives the model back to the pool.
  void ClearData();

  bool mIsSelected() const { return _mSelected; }
  void mIsSelected(bool selected);
  bool mIsFinalSelected() const { return _mFinalSelected; }
  // Final-selected turns the turntable; otherwise it stands at its start.
  void mIsFinalSelected(bool selected);

  void OnClick();

 private:
  bool _mSelected = false;
  bool _mFinalSelected = false;
};
