/*
 * Loads the shipped UI root by itself and checks that its layer canvases are all there, sorted
 * strictly upwards, and that it has a camera.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

namespace {

class ShippedUIRootTest : public windowtest::WindowTest {
 protected:
  // The base setup is left out on purpose of the check: it would build a root in code, and
  // Instance() has to find the shipped one.
  void SetUp() override { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }
  void TearDown() override { engine::Template::ClearCache(); }
};

TEST_F(ShippedUIRootTest, TheUIRootHasSixLayerCanvasesInOrderAndACamera) {
  engine::LogCapture log;
  const auto original = engine::Template::Load("UI/UIRoot");
  ASSERT_NE(original, nullptr);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  engine::Instantiate(*original);
  const UIRootTwoD* root = UIRootTwoD::Instance();
  ASSERT_NE(root, nullptr);
  // Starts below zero so that a first canvas of order 0 passes the strict comparison.
  int lastOrder = -1;
  for (int i = 0; i < TQArt::kWindowTypeCount; ++i) {
    const engine::Canvas* canvas = root->CanvasOf(static_cast<TQArt::WindowType>(i));
    ASSERT_NE(canvas, nullptr) << i;
    EXPECT_GT(canvas->sortingOrder(), lastOrder);
    EXPECT_EQ(canvas->sceneObject().layer(), 5);
    lastOrder = canvas->sortingOrder();
  }
  EXPECT_NE(root->UICamera.Get(), nullptr);
}

}  // namespace
