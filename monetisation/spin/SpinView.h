#pragma once
// One slot on the wheel: shows a slot's reward at its angle.

#include "engine/scene/Ref.h"
#include "monetisation/spin/SpinArtRecords.h"
#include "monetisation/spin/SpinInfo.h"

class SpinView {
 public:
  explicit SpinView(TQArt::SpinItemArtView& artView) : mSpinItemArtView(&artView) {}

  engine::Ref<TQArt::SpinItemArtView> mSpinItemArtView;
  const SpinInfo* spinInfo = nullptr;
  // Degrees about the wheel's axis.
  float angle = 0.0f;

  void SetData(const SpinInfo& info, float angle);
  // Hides the view.
  void Clear();
};
