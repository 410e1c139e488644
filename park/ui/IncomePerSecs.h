#pragma once
// A small list widget of income images kept beside the main screen: one image per child of its container
// (with the label of the child's first child); SetData shows one image per id and draws only the one of
// the chosen id. No code of this product builds it.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class IncomePerSecs {
 public:
  explicit IncomePerSecs(const engine::SceneObject& container);

  // ids beyond the images are ignored with a warning.
  void SetData(int id, const std::vector<int>& ids);

  std::vector<engine::Ref<engine::Image>> mImages;
  std::vector<engine::Ref<engine::Text>> mTexts;
  std::vector<int> mIDs;
};
