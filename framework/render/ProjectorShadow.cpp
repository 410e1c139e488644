/*
 * Renders caster shapes flat into a picture and hands it to the projector on the same object.
 * OnFirstFrame creates the picture and the camera and links them with the projector. After that,
 * Tick compares the public wanted values with the applied copies, mProjectorSize and
 * mUseCommandBuf, and passes on only the differences. SwitchCommandBuffer sets how casters reach
 * the camera, and in draw-list mode FillCommandBuffer rebuilds the list on each Tick with shadows
 * on.
 */
#include "framework/render/ProjectorShadow.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Shape.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/render/RenderVis.h"

namespace Pebblekit {
namespace {
const engine::ComponentRegistrar<ProjectorShadow> registerProjectorShadow;
// The shader tag that groups shapes when the shadow camera draws the caster layers flat.
constexpr const char* kReplaceTag = "RenderType";
constexpr int kShadowCamOrder = -100;

// Depth first through the active part of the subtree; allocates nothing, as it runs every frame.
template <typename Visit>
void ForEachActive(const engine::SceneObject& object, const Visit& visit) {
  // Testing only the object's own flag is enough here, because an inactive parent ends the walk
  // before its children are reached. The starting object's ancestors are left to the caller to
  // check.
  if (!object.IsActiveSelf() || object.IsDestroyed()) return;
  visit(object);
  for (std::size_t i = 0; i < object.childCount(); ++i) ForEachActive(object.GetChild(i), visit);
}

}  // namespace

void ProjectorShadow::BindFields(engine::TemplateFields& fields) {
  fields("UseShadow", UseShadow);
  fields("ProjectorSize", ProjectorSize);
  fields("mRenderTexSize", mRenderTexSize);
  fields("mLayerCaster", mLayerCaster);
  fields("mLayerIgnoreReceiver", mLayerIgnoreReceiver);
  fields("mRenderTarget", mRenderTarget);
  fields("UseCommandBuf", UseCommandBuf);
  fields("replaceshader", replaceshader);
}

void ProjectorShadow::OnFirstFrame() {
  engine::Log::Info("ProjectShadow Start");
  mShadowRT = std::make_shared<engine::PictureTarget>();
  mShadowRT->name = "ShadowRT";
  mShadowRT->width = mRenderTexSize;
  mShadowRT->height = mRenderTexSize;
  mShadowRT->depthBits = 0;
  mShadowRT->format = engine::TargetFormat::SingleChannel8;
  mShadowRT->samples = 1;
  mShadowRT->smooth = true;
  mShadowRT->clampEdges = true;
  mProjectorSize = ProjectorSize;

  mProjector = GetComponent<engine::ShadowProjector>();
  engine::ShadowProjector* projector = mProjector.Get();
  if (projector) {
    projector->orthographic = true;
    projector->orthographicSize = mProjectorSize;
    projector->ignoredLayers = mLayerIgnoreReceiver;
    projector->SetPicture(kShadowTexSlot, mShadowRT);
  } else {
    // Setup goes on without a projector; the camera then keeps its own near and far planes.
    engine::Log::Error("ProjectorShadow " + ToString() + " has no shadow projector on its object");
  }

  engine::Camera& camera = sceneObject().AddComponent<engine::Camera>();
  camera.SetClearMode(engine::ClearMode::Colour);
  camera.SetBackgroundColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(mProjectorSize);
  camera.SetDrawOrder(kShadowCamOrder);
  if (projector) {
    // Camera and projector share planes and orthographic size, so the picture covers the same
    // volume that it is projected through.
    camera.SetNearPlane(projector->nearPlane);
    camera.SetFarPlane(projector->farPlane);
  }
  camera.SetTarget(mShadowRT);
  mShadowCam = camera;

  // The applied copy must be set first, because SwitchCommandBuffer reads it and not the wanted
  // value.
  mUseCommandBuf = UseCommandBuf;
  SwitchCommandBuffer();
}

void ProjectorShadow::SwitchCommandBuffer() {
  engine::Camera* camera = mShadowCam.Get();
  if (!camera) return;
  if (!mUseCommandBuf) {
    camera->SetDrawLayers(mLayerCaster);
    camera->SetFlatShading(replaceshader, kReplaceTag);
    return;
  }
  // An empty layer mask leaves the camera only the attached list to draw.
  camera->SetDrawLayers(0);
  // The previous list is detached first, so repeated switches do not leave two lists attached.
  camera->DetachDraws();
  mCommandBuf = std::make_shared<engine::ShapeDraws>();
  camera->AttachDraws(mCommandBuf);
  // The material is created once and reused, so it keeps the shader name that was set at that
  // moment.
  if (!mReplaceMat) mReplaceMat = std::make_shared<engine::FlatMaterial>(engine::FlatMaterial{replaceshader});
}

void ProjectorShadow::Tick() {
  if (!UseShadow) {
    // Changes made while shadows are off are not lost: the applied copies still differ and are
    // brought up to date on the first Tick with shadows on.
    SetShadowParts(false);
    return;
  }
  SetShadowParts(true);
  if (ProjectorSize != mProjectorSize) {
    mProjectorSize = ProjectorSize;
    if (engine::ShadowProjector* projector = mProjector.Get()) projector->orthographicSize = mProjectorSize;
    if (engine::Camera* camera = mShadowCam.Get()) camera->SetOrthographicSize(mProjectorSize);
  }
  if (UseCommandBuf != mUseCommandBuf) {
    mUseCommandBuf = UseCommandBuf;
    SwitchCommandBuffer();
  }
  if (mUseCommandBuf) FillCommandBuffer();
}

void ProjectorShadow::FillCommandBuffer() {
  const engine::SceneObject* root = mRenderTarget.Get();
  if (!root || !mCommandBuf) return;
  // Clearing before the active check leaves an inactive root with an empty list, not with the
  // shapes of the last frame.
  mCommandBuf->Clear();
  if (!root->IsActiveInTree()) return;
  ForEachActive(*root, [this](const engine::SceneObject& object) {
    const RenderVis* vis = object.GetComponent<RenderVis>();
    // This skips only the marker itself; the outer walk still goes on to its children.
    if (!vis || !vis->enabled()) return;
    // The inner walk covers the marker's whole active subtree, so a shape below two enabled
    // markers is added once for each, with that marker's submesh index.
    ForEachActive(object, [this, vis](const engine::SceneObject& part) {
      engine::Shape* shape = part.GetComponent<engine::Shape>();
      if (shape && shape->enabled()) mCommandBuf->Add(*shape, mReplaceMat, vis->mSubmeshIndex);
    });
  });
}

void ProjectorShadow::SetShadowParts(bool on) {
  if (engine::Camera* camera = mShadowCam.Get()) camera->SetEnabled(on);
  if (engine::ShadowProjector* projector = mProjector.Get()) projector->SetEnabled(on);
}

}  // namespace Pebblekit
