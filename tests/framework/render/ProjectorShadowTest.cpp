/*
 * Checks how the shadow component, on the first frame, builds a texture, a camera that draws into
 * it and a projector that reads from it, and what it draws after that. In the draw-list form,
 * shapes under a marked object below the render target root are collected afresh each frame. In
 * the layer form the camera draws the caster layers itself. The fixture puts the projector and the
 * shadow component on one object and uses a separate object, Park, as the root, so tests add their
 * shapes under Park and then step frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/Shape.h"
#include "engine/render/ShadowProjector.h"
#include "engine/scene/SceneObject.h"
#include "framework/render/ProjectorShadow.h"
#include "framework/render/RenderVis.h"

namespace {

using Pebblekit::ProjectorShadow;
using Pebblekit::RenderVis;

class ProjectorShadowTest : public RenderFixture {
 protected:
  // Everything is assigned before a frame is stepped, because the first frame reads the planes,
  // layers and shader name for its set-up.
  ProjectorShadowTest() {
    engine::SceneObject& object = engine::SceneObject::Create("Shadow");
    projector_ = &object.AddComponent<engine::ShadowProjector>();
    projector_->nearPlane = 2.0f;
    projector_->farPlane = 80.0f;
    shadow_ = &object.AddComponent<ProjectorShadow>();
    shadow_->mLayerIgnoreReceiver = 1 << 9;
    shadow_->mLayerCaster = 1 << 8;
    shadow_->replaceshader = "Shaders/BlobShadow";
    park_ = &engine::SceneObject::Create("Park");
    shadow_->mRenderTarget = *park_;
  }

  // A shape on a new object under `parent`.
  static engine::Shape& AddShape(const char* name, engine::SceneObject& parent) {
    return engine::SceneObject::Create(name, &parent).AddComponent<engine::Shape>();
  }
  // The part number ends up as the part of each draw made for the shapes below this object.
  static RenderVis& AddVis(const char* name, engine::SceneObject& parent, int part) {
    RenderVis& vis = engine::SceneObject::Create(name, &parent).AddComponent<RenderVis>();
    vis.mSubmeshIndex = part;
    return vis;
  }

  // Valid only after a frame has run, since the set-up creates the camera.
  engine::Camera& ShadowCam() const { return *shadow_->mShadowCam; }
  // Returns the listed shapes in draw order as plain pointers, so a comparison checks both which
  // shapes were drawn and in which sequence.
  std::vector<const engine::Shape*> Drawn() const {
    std::vector<const engine::Shape*> drawn;
    for (const engine::ShapeDraw& draw : shadow_->mCommandBuf->draws()) drawn.push_back(draw.shape.Get());
    return drawn;
  }

  engine::ShadowProjector* projector_ = nullptr;
  ProjectorShadow* shadow_ = nullptr;
  engine::SceneObject* park_ = nullptr;
};

TEST_F(ProjectorShadowTest, TheFirstFrameSetsUpTheTextureTheProjectorAndTheShadowCamera) {
  // Capturing has to begin before the frame, because the start message is logged during it.
  engine::LogCapture log;
  Frame(1.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ProjectShadow Start"));
  const engine::PictureTarget& texture = *shadow_->mShadowRT;
  EXPECT_EQ(texture.name, "ShadowRT");
  EXPECT_EQ(texture.width, 2048);
  EXPECT_EQ(texture.height, 2048);
  EXPECT_EQ(texture.depthBits, 0);
  EXPECT_EQ(texture.format, engine::TargetFormat::SingleChannel8);
  EXPECT_EQ(texture.samples, 1);
  EXPECT_TRUE(texture.smooth);
  EXPECT_TRUE(texture.clampEdges);

  EXPECT_TRUE(projector_->orthographic);
  EXPECT_EQ(projector_->orthographicSize, 23.0f);
  EXPECT_EQ(projector_->ignoredLayers, 1 << 9);
  // The projector and the camera must share one texture: the camera fills it and the projector
  // casts it.
  EXPECT_EQ(projector_->picture("_ShadowTex"), &texture);

  const engine::Camera& camera = ShadowCam();
  EXPECT_EQ(&camera.sceneObject(), &shadow_->sceneObject());
  EXPECT_EQ(camera.clearMode(), engine::ClearMode::Colour);
  EXPECT_EQ(camera.backgroundColor(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(camera.orthographic());
  EXPECT_EQ(camera.orthographicSize(), 23.0f);
  EXPECT_EQ(camera.drawOrder(), -100);
  EXPECT_EQ(camera.nearPlane(), 2.0f);
  EXPECT_EQ(camera.farPlane(), 80.0f);
  EXPECT_EQ(camera.target().get(), &texture);
  // The draw-list form: no layers of its own, one list with the shadow shader's material.
  EXPECT_EQ(camera.drawLayers(), 0);
  ASSERT_EQ(camera.extraDraws().size(), 1u);
  EXPECT_EQ(camera.extraDraws()[0], shadow_->mCommandBuf);
  EXPECT_EQ(shadow_->mReplaceMat->shader, "Shaders/BlobShadow");
}

TEST_F(ProjectorShadowTest, TheDrawListHoldsTheActiveShapesUnderTheMarkedObjectsEveryFrame) {
  RenderVis& slide = AddVis("Slide", *park_, 1);
  engine::Shape& slideBody = AddShape("Body", slide.sceneObject());
  engine::Shape& hiddenPart = AddShape("Hidden", slide.sceneObject());
  // Hidden, Off, Unmarked and Loose each cover one reason to be left out: an inactive object, a
  // disabled shape, a disabled mark, and no mark above the shape.
  hiddenPart.sceneObject().SetActive(false);
  engine::Shape& offPart = AddShape("Off", slide.sceneObject());
  offPart.SetEnabled(false);
  RenderVis& pool = AddVis("Pool", *park_, 0);
  engine::Shape& water = AddShape("Water", pool.sceneObject());
  RenderVis& off = AddVis("OffVis", *park_, 0);
  AddShape("Unmarked", off.sceneObject());
  off.SetEnabled(false);
  AddShape("Loose", *park_);
  Frame(1.0);
  EXPECT_EQ(Drawn(), (std::vector<const engine::Shape*>{&slideBody, &water}));
  // The 1 is the part number given to Slide, above the shape, and not a property of the shape.
  EXPECT_EQ(shadow_->mCommandBuf->draws()[0].part, 1);
  EXPECT_EQ(shadow_->mCommandBuf->draws()[0].material, shadow_->mReplaceMat);

  pool.sceneObject().SetActive(false);
  Frame(1.0);
  EXPECT_EQ(Drawn(), (std::vector<const engine::Shape*>{&slideBody}));

  // Without its root the list keeps its last draws.
  shadow_->mRenderTarget.Reset();
  // Pool is active again, so a rebuilt list would hold the water too. Its absence shows that the
  // list was not touched.
  pool.sceneObject().SetActive(true);
  Frame(1.0);
  EXPECT_EQ(Drawn(), (std::vector<const engine::Shape*>{&slideBody}));
}

TEST_F(ProjectorShadowTest, ShadowsOffSwitchesTheCameraAndProjectorOffAndOnAgainWithoutANewSetUp) {
  AddShape("Body", AddVis("Slide", *park_, 0).sceneObject());
  Frame(1.0);
  const std::shared_ptr<engine::PictureTarget> texture = shadow_->mShadowRT;
  shadow_->UseShadow = false;
  // Emptied by hand so that any draw found after the next frame must have been added while shadows
  // were off.
  shadow_->mCommandBuf->Clear();
  Frame(1.0);
  EXPECT_FALSE(ShadowCam().enabled());
  EXPECT_FALSE(projector_->enabled());
  EXPECT_TRUE(shadow_->mCommandBuf->draws().empty());

  shadow_->UseShadow = true;
  // Changed while the camera and projector are still off. The frame that switches them on must
  // carry the new size to both of them.
  shadow_->ProjectorSize = 30.0f;
  Frame(1.0);
  EXPECT_TRUE(ShadowCam().enabled());
  EXPECT_TRUE(projector_->enabled());
  // The same texture and a single camera on the object show that the set-up did not run a second
  // time.
  EXPECT_EQ(shadow_->mShadowRT, texture);
  EXPECT_EQ(shadow_->sceneObject().GetComponents<engine::Camera>().size(), 1u);
  EXPECT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(shadow_->mProjectorSize, 30.0f);
  EXPECT_EQ(projector_->orthographicSize, 30.0f);
  EXPECT_EQ(ShadowCam().orthographicSize(), 30.0f);
}

TEST_F(ProjectorShadowTest, TheLayerFormDrawsTheCasterLayersFlat) {
  // Set before the first frame, so the camera is built in the layer form from the start. Its mask
  // is then the caster mask, 1 << 8.
  shadow_->UseCommandBuf = false;
  Frame(1.0);
  EXPECT_EQ(ShadowCam().drawLayers(), 1 << 8);
  EXPECT_EQ(ShadowCam().flatShader(), "Shaders/BlobShadow");
  EXPECT_EQ(ShadowCam().flatShaderTag(), "RenderType");
  EXPECT_TRUE(ShadowCam().extraDraws().empty());

  // Switched at run time to the draw-list form.
  shadow_->UseCommandBuf = true;
  Frame(1.0);
  // The layer mask has to drop to 0 with the switch, or the casters would be drawn both by layer
  // and from the list.
  EXPECT_EQ(ShadowCam().drawLayers(), 0);
  EXPECT_EQ(ShadowCam().extraDraws().size(), 1u);
}

TEST_F(ProjectorShadowTest, WithoutAProjectorTheCameraStillWorksAndTheFaultIsLogged) {
  engine::LogCapture log;
  // Removed before the first frame, so the set-up itself meets the missing projector. The second
  // frame then covers the ordinary update without one.
  projector_->Destroy();
  Frames(2, 1.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no shadow projector"));
  EXPECT_NE(shadow_->mShadowCam.Get(), nullptr);
}

}  // namespace
