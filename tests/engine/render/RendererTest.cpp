#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/FrameCosts.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"

using engine::Canvas;
using engine::FramePhase;
using engine::SceneObject;
using engine::WidgetDraw;

namespace {

// Writes what it is asked to draw, canvases by name and their widgets by object name.
class RecordingRenderer : public engine::Renderer {
 public:
  std::vector<std::string> journal;

 protected:
  void BeginFrame() override { journal.push_back("begin"); }
  void DrawWorld() override { journal.push_back("world"); }
  void DrawCanvas(const Canvas& canvas) override {
    std::string line = canvas.sceneObject().name() + ":";
    CollectWidgets(canvas, widgets_);
    for (const WidgetDraw& widget : widgets_) line += " " + widget.graphic->sceneObject().name();
    journal.push_back(line);
  }
  void DrawLabel(const engine::GuiLabel& label) override { journal.push_back("label " + label.text); }
  void EndFrame() override { journal.push_back("end"); }

 private:
  std::vector<WidgetDraw> widgets_;
};

// Draws one label per GUI pass.
class Labeller : public engine::Component {
 public:
  explicit Labeller(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  void OnDrawLabels() override {
    journal_.push_back("gui");
    engine::ImmediateGui::Label({0, 0, 10, 10}, "fps", {});
  }

 private:
  std::vector<std::string>& journal_;
};

class RendererTest : public uitest::UiTest {
 protected:
  void TearDown() override {
    player.SetRenderer(nullptr);
    UiTest::TearDown();
  }

  std::vector<WidgetDraw> Collect(const SceneObject& canvas) {
    std::vector<WidgetDraw> widgets;
    engine::Renderer::CollectWidgets(*canvas.GetComponent<Canvas>(), widgets);
    return widgets;
  }

  RecordingRenderer recorder;
};

}  // namespace

// The render phase runs one frame of the active renderer, after the tweens and ahead of its handlers;
// the player's headless renderer counts frames and comes back when the set one is cleared.
TEST_F(RendererTest, RenderPhaseRunsTheActiveRendererOncePerFrame) {
  const std::uint64_t headlessBefore = player.renderer().frameIndex();
  player.Step(0.02f);
  player.Step(0.02f);
  EXPECT_EQ(player.renderer().frameIndex(), headlessBefore + 2);

  MakeCanvas("Only", 0);
  player.AddPhaseHandler(FramePhase::Tweens, [this] { recorder.journal.push_back("tweens"); });
  player.AddPhaseHandler(FramePhase::Render, [this] { recorder.journal.push_back("render handler"); });
  player.AddPhaseHandler(FramePhase::EndOfFrame, [this] { recorder.journal.push_back("end of frame"); });
  player.SetRenderer(&recorder);
  player.Step(0.02f);
  EXPECT_EQ(recorder.journal,
            (std::vector<std::string>{"tweens", "begin", "world", "Only:", "end", "render handler", "end of frame"}));
  EXPECT_EQ(recorder.frameIndex(), 1u);

  player.SetRenderer(nullptr);
  player.Step(0.02f);
  EXPECT_EQ(player.renderer().frameIndex(), headlessBefore + 3);
  EXPECT_EQ(recorder.frameIndex(), 1u);
}

// The GUI pass runs in the render phase ahead of the renderer, which draws its labels over the canvases.
TEST_F(RendererTest, LabelsAreDrawnAfterTheCanvases) {
  MakeCanvas("Only", 0);
  SceneObject::Create("Gui").AddComponent<Labeller>(recorder.journal);
  player.AddPhaseHandler(FramePhase::Tweens, [this] { recorder.journal.push_back("tweens"); });
  player.AddPhaseHandler(FramePhase::Render, [this] { recorder.journal.push_back("render handler"); });
  player.SetRenderer(&recorder);
  player.Step(0.02f);
  recorder.journal.clear();
  player.Step(0.02f);
  EXPECT_EQ(recorder.journal, (std::vector<std::string>{"tweens", "gui", "begin", "world", "Only:", "label fps", "end",
                                                        "render handler"}));
}

// Canvases go from the lowest layer up; of equal orders the one enabled later is drawn over. Disabled
// and inactive canvases are not drawn; a canvas inside another is drawn as its own layer, not with its
// parent's widgets.
TEST_F(RendererTest, CanvasesAreDrawnFromTheLowestLayerUp) {
  MakeCanvas("Tip", 40);
  SceneObject& normal = MakeCanvas("Normal", 0);
  MakeCanvas("Modal", 10);
  MakeCanvas("LateNormal", 0);
  MakeCanvas("Hidden", 5).SetActive(false);
  MakeCanvas("Off", 6).GetComponent<Canvas>()->SetEnabled(false);
  MakeImage("Backdrop", normal, {0, 0}, {10, 10});
  SceneObject& nested = MakeCanvas("Popup", 20, &normal);
  MakeImage("PopupImage", nested, {0, 0}, {10, 10});

  recorder.RenderFrame();
  EXPECT_EQ(recorder.journal, (std::vector<std::string>{"begin", "world", "Normal: Backdrop", "LateNormal:", "Modal:",
                                                        "Popup: PopupImage", "Tip:", "end"}));
}

// Parents before children, earlier siblings before later ones; inactive objects, disabled graphics and
// what a fully transparent group covers are left out; group alphas multiply, groups above the canvas too.
TEST_F(RendererTest, WidgetsComeInDrawingOrderWithTheirGroupAlpha) {
  SceneObject& holder = SceneObject::Create("Holder");
  holder.AddComponent<engine::FadeGroup>().SetAlpha(0.5f);
  SceneObject& canvas = MakeCanvas("Canvas", 0, &holder);
  SceneObject& panel = MakeImage("Panel", canvas, {0, 0}, {100, 100});
  panel.AddComponent<engine::FadeGroup>().SetAlpha(0.5f);
  MakeImage("Icon", panel, {0, 0}, {10, 10});
  SceneObject& label = MakeRect("Label", panel, {0, 0}, {50, 10});
  label.AddComponent<engine::Text>().SetText("Hi");
  MakeImage("Asleep", panel, {0, 0}, {10, 10}).SetActive(false);
  MakeImage("Disabled", canvas, {0, 0}, {10, 10}).GetComponent<engine::Image>()->SetEnabled(false);
  SceneObject& faded = MakeRect("Faded", canvas, {0, 0}, {10, 10});
  faded.AddComponent<engine::FadeGroup>().SetAlpha(0.0f);
  MakeImage("UnderFaded", faded, {0, 0}, {10, 10});
  SceneObject& container = MakeRect("Container", canvas, {0, 0}, {10, 10});
  MakeImage("Last", container, {0, 0}, {10, 10});

  const std::vector<WidgetDraw> widgets = Collect(canvas);
  std::vector<std::string> names;
  std::vector<float> alphas;
  for (const WidgetDraw& w : widgets) {
    names.push_back(w.graphic->sceneObject().name());
    alphas.push_back(w.groupAlpha);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Icon", "Label", "Last"}));
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.5f}));
}

// The screen rectangle follows the pivot, the positions and scales of the object and its parents.
TEST_F(RendererTest, WidgetRectanglesAreInScreenPixels) {
  SceneObject& canvas = MakeCanvas("Canvas", 0);
  SceneObject& window = MakeRect("Window", canvas, {540, 960}, {1080, 1920});
  window.SetLocalScale({0.5f, 0.5f, 1.0f});
  SceneObject& image = MakeImage("Image", window, {100, -200}, {200, 100});
  image.GetComponent<engine::UiRect>()->SetPivot({0.0f, 1.0f});

  const std::vector<WidgetDraw> widgets = Collect(canvas);
  ASSERT_EQ(widgets.size(), 1u);
  EXPECT_EQ(widgets[0].screenRect, (engine::Rect{590.0f, 810.0f, 100.0f, 50.0f}));
}

// The real-time loop runs the backend's pump ahead of each frame; a quit it requests ends the loop before
// another frame, and the game quits.
TEST_F(RendererTest, RealtimeLoopPumpsBeforeEachFrame) {
  engine::DisplaySettings::SetTargetFrameRate(1000);
  int pumps = 0;
  player.AddPhaseHandler(FramePhase::Tick, [this] { recorder.journal.push_back("frame"); });
  player.RunRealtime(60, [&] {
    recorder.journal.push_back("pump");
    if (++pumps == 3) player.RequestQuit();
  });
  EXPECT_EQ(recorder.journal, (std::vector<std::string>{"pump", "frame", "pump", "frame", "pump"}));
  EXPECT_TRUE(player.HasQuit());
}

// Draws nothing but takes its time over each canvas.
class SlowRenderer : public engine::Renderer {
 protected:
  void BeginFrame() override {}
  void DrawWorld() override {}
  void DrawCanvas(const Canvas&) override { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }
  void DrawLabel(const engine::GuiLabel&) override {}
  void EndFrame() override {}
};

TEST_F(RendererTest, EveryFrameRecordsWhatItsDrawingAndTheWholeFrameCost) {
  engine::FrameCosts::Reset();
  SlowRenderer slow;
  MakeCanvas("Only", 0);
  player.SetRenderer(&slow);
  player.Step(0.02f);
  std::array<engine::FrameCost, 3> costs{};
  ASSERT_EQ(engine::FrameCosts::Newest(costs), 1u);
  EXPECT_GE(costs[0].renderMs, 3.0);
  EXPECT_EQ(costs[0].frameMs, 0.0) << "the first frame has no frame before it";
  player.AddPhaseHandler(FramePhase::Tick, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
  player.Step(0.02f);
  player.Step(0.02f);
  ASSERT_EQ(engine::FrameCosts::Newest(costs), 3u);
  EXPECT_GE(costs[0].frameMs, 5.0);
  // From the last frame's start the whole frame holds that frame's drawing and this frame's tick.
  EXPECT_GE(costs[0].frameMs, costs[1].renderMs + 2.0);
  engine::FrameCosts::Reset();
}

TEST_F(RendererTest, FrameCostsKeepTheNewestFirstAndForgetTheOldest) {
  engine::FrameCosts::Reset();
  for (int i = 1; i <= 10; ++i) engine::FrameCosts::Record({static_cast<double>(i), 0.0});
  std::array<engine::FrameCost, 10> costs{};
  ASSERT_EQ(engine::FrameCosts::Newest(costs), engine::FrameCosts::kKept);
  EXPECT_EQ(costs[0].renderMs, 10.0);
  EXPECT_EQ(costs[engine::FrameCosts::kKept - 1].renderMs, 3.0);
  std::array<engine::FrameCost, 2> two{};
  ASSERT_EQ(engine::FrameCosts::Newest(two), 2u);
  EXPECT_EQ(two[1].renderMs, 9.0);
  engine::FrameCosts::Reset();
}

TEST_F(RendererTest, TheRenderScaleStaysBetweenItsFloorAndFullSize) {
  struct Case {
    float asked;
    float kept;
  };
  EXPECT_EQ(engine::DisplaySettings::renderScaleX(), 1.0f);
  EXPECT_EQ(engine::DisplaySettings::shadowMode(), engine::ShadowMode::HardAndSoft);
  for (const Case c : {Case{0.5f, 0.5f}, Case{1.5f, 1.0f}, Case{0.0f, engine::DisplaySettings::kMinRenderScale},
                       Case{-2.0f, engine::DisplaySettings::kMinRenderScale}, Case{NAN, 1.0f}}) {
    engine::DisplaySettings::SetRenderScale(c.asked, 0.75f);
    EXPECT_EQ(engine::DisplaySettings::renderScaleX(), c.kept) << c.asked;
    EXPECT_EQ(engine::DisplaySettings::renderScaleY(), 0.75f);
  }
}
