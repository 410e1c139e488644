#pragma once
// Blob shadows: a shadow camera on this object draws the shadow casters in one flat colour into a square
// single-channel picture, which the shadow projector on the same object throws onto the ground. The
// casters are either the layers of mLayerCaster drawn with the shadow shader (UseCommandBuf false) or a
// draw list refilled every frame with the shapes (one per object) under the active RenderVis objects
// below mRenderTarget.
// Set up on its first frame, kept in step with its wanted values every frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/render/PictureTarget.h"
#include "engine/render/ShadowProjector.h"
#include "engine/render/ShapeDraws.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace Pebblekit {

class ProjectorShadow : public TQSingletonBehaviour<ProjectorShadow> {
 public:
  // The projector's picture slot that receives the shadow picture.
  static constexpr const char* kShadowTexSlot = "_ShadowTex";

  bool UseShadow = true;
  float mProjectorSize = 23.0f;
  float ProjectorSize = 23.0f;
  int mRenderTexSize = 2048;
  std::int32_t mLayerCaster = 0;
  std::int32_t mLayerIgnoreReceiver = 0;
  engine::Ref<engine::SceneObject> mRenderTarget;
  bool mUseCommandBuf = true;
  bool UseCommandBuf = true;
  engine::Ref<engine::ShadowProjector> mProjector;
  engine::Ref<engine::Camera> mShadowCam;
  std::shared_ptr<engine::PictureTarget> mShadowRT;
  std::shared_ptr<engine::ShapeDraws> mCommandBuf;
  // The shadow shader's asset name.
  std::string replaceshader;
  std::shared_ptr<engine::FlatMaterial> mReplaceMat;

  void BindFields(engine::TemplateFields& fields);

  void SwitchCommandBuffer();
  void FillCommandBuffer();

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void SetShadowParts(bool on);
};

}  // namespace Pebblekit
