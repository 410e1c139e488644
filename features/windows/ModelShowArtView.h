#pragma once
// The art record of one model preview slot of a window: the slot's button, the turntable the model is put
// under, the optional selected and final-selected effects and the turntable's settings.

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class ModelShowArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> mMainBtn;
  engine::Ref<engine::SceneObject> mModelRotateContainer;
  engine::Ref<engine::SceneObject> mSelectedEffect;
  engine::Ref<engine::SceneObject> mFinalSelectEffect;
  bool mIsRotate = true;
  float mStartAngleY = 0.0f;
  float mEndAngleY = 360.0f;
  float mRotateTime = 5.0f;
  // A layer mask: the layer a given-back model takes is its lowest set bit (layer 0 only by default).
  std::uint32_t mModelLayer = 1u;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
