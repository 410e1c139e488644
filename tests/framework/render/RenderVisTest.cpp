#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Shape.h"
#include "engine/render/WorldDrawing.h"
#include "engine/scene/SceneObject.h"
#include "framework/render/RenderVis.h"
#include "RenderFixture.h"
#include "support/ShapeObjects.h"

namespace {

using Pebblekit::RenderVis;

// A marked object with a box below it, in front of a camera at (0, 10, -10) looking at the origin.
class RenderVisTest : public RenderFixture {
 protected:
  RenderVisTest() {
    engine::Screen::SetSize(200, 400);
    engine::SceneObject& eye = engine::SceneObject::Create("Camera");
    eye.SetPosition({0, 10, -10});
    eye.SetEulerAngles({45, 0, 0});
    camera = &eye.AddComponent<engine::Camera>();
    marked = &engine::SceneObject::Create("Booth");
    vis = &marked->AddComponent<RenderVis>();
    box = &testsupport::AddShape("Roof", engine::ShapeKind::Box, {1, 1, 1}, {0, 0.5f, 0}, {1, 0, 0, 1});
    box->sceneObject().SetParent(marked);
  }

  // The world drawn once, then a frame for the mark to hear of it.
  bool SeenAfterDrawing() {
    drawing.Collect(*camera);
    player.Step(1.0f / 60.0f);
    return vis->IsVisible();
  }

  engine::Camera* camera = nullptr;
  engine::SceneObject* marked = nullptr;
  RenderVis* vis = nullptr;
  engine::Shape* box = nullptr;
  engine::WorldDrawing drawing;
};

// Seen while the world drawing shows a shape below the mark; not once it is off screen, switched off or
// inactive, or when nothing has been drawn.
TEST_F(RenderVisTest, TheMarkIsSeenWhileTheWorldDrawingShowsItsShapes) {
  player.Step(1.0f / 60.0f);
  EXPECT_FALSE(vis->IsVisible());
  EXPECT_TRUE(SeenAfterDrawing());
  box->sceneObject().SetPosition({0, 0.5f, -30});
  EXPECT_FALSE(SeenAfterDrawing());
  box->sceneObject().SetPosition({0, 0.5f, 0});
  EXPECT_TRUE(SeenAfterDrawing());
  box->SetEnabled(false);
  EXPECT_FALSE(SeenAfterDrawing());
  box->SetEnabled(true);
  EXPECT_TRUE(SeenAfterDrawing());
  box->sceneObject().SetActive(false);
  EXPECT_FALSE(SeenAfterDrawing());
}

}  // namespace
