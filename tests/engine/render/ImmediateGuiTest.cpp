#include "engine/render/ImmediateGui.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../SceneFixture.h"

using engine::GuiAlignment;
using engine::GuiLabel;
using engine::GuiRect;
using engine::GuiStyle;
using engine::ImmediateGui;
using engine::SceneObject;

namespace {

// Draws its text at its rectangle on every GUI pass, or throws when asked to.
class LabelMaker : public engine::Component {
 public:
  std::string text = "hello";
  GuiRect rect{10, 20, 200, 100};
  GuiStyle style;
  bool fail = false;

 protected:
  void OnDrawLabels() override {
    if (fail) throw std::runtime_error("broken label");
    ImmediateGui::Label(rect, text, style);
  }
};

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const GuiLabel& label : ImmediateGui::Labels()) texts.push_back(label.text);
  return texts;
}

class ImmediateGuiTest : public scenetest::SceneTest {
 protected:
};

}  // namespace

// The frame's labels, in scene order with their rectangle and style, stay readable after the frame and
// are replaced by the next frame's: a label no longer drawn is gone, a changed text shows the new one.
TEST_F(ImmediateGuiTest, LabelsBelongToTheFrameThatDrewThem) {
  LabelMaker& first = SceneObject::Create("First").AddComponent<LabelMaker>();
  first.style = {30, true, {0, 1, 0, 1}, GuiAlignment::MiddleRight, false};
  LabelMaker& second = SceneObject::Create("Second").AddComponent<LabelMaker>();
  second.text = "world";

  player.Step(0.02f);
  ASSERT_EQ(Texts(), (std::vector<std::string>{"hello", "world"}));
  EXPECT_EQ(ImmediateGui::Labels()[0].rect, (GuiRect{10, 20, 200, 100}));
  EXPECT_EQ(ImmediateGui::Labels()[0].style, first.style);

  player.Step(0.02f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"hello", "world"}));  // once per frame, not piling up

  first.text = "changed";
  second.SetEnabled(false);
  player.Step(0.02f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"changed"}));

  first.sceneObject().SetActive(false);
  player.Step(0.02f);
  EXPECT_TRUE(ImmediateGui::Labels().empty());
}

// A component gets its GUI pass once started, so from the frame it starts in; labels made outside a GUI
// pass (here in a phase handler after the render) are gone before the next frame's labels.
TEST_F(ImmediateGuiTest, OnlyTheGuiPassOfTheFrameCounts) {
  player.Step(0.02f);
  SceneObject& object = SceneObject::Create("Late");
  object.AddComponent<LabelMaker>();
  EXPECT_TRUE(ImmediateGui::Labels().empty());
  player.AddPhaseHandler(engine::FramePhase::EndOfFrame,
                         [] { ImmediateGui::Label({0, 0, 1, 1}, "stray", {}); });
  player.Step(0.02f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"hello", "stray"}));
  player.Step(0.02f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"hello", "stray"}));
}

// A GUI pass that throws is logged and the others still draw.
TEST_F(ImmediateGuiTest, AFailingGuiPassIsLoggedAndTheOthersDraw) {
  engine::LogCapture log;
  SceneObject::Create("Broken").AddComponent<LabelMaker>().fail = true;
  SceneObject::Create("Fine").AddComponent<LabelMaker>();
  player.Step(0.02f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"hello"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnDrawLabels failed: broken label"));
}

// Without a renderer that measures text, a character is half the font size wide (UTF-8 counted by
// characters) and a line one font size high; a renderer's measure replaces that until it is cleared.
TEST_F(ImmediateGuiTest, CalcSizeUsesTheRenderersMeasureOrTheEstimate) {
  GuiStyle style;
  style.fontSize = 20;
  EXPECT_EQ(ImmediateGui::CalcSize("FPS: 60", style), (engine::Vec2{70, 20}));
  EXPECT_EQ(ImmediateGui::CalcSize("\xC3\xA9t\xC3\xA9", style), (engine::Vec2{30, 20}));
  EXPECT_EQ(ImmediateGui::CalcSize("", style), (engine::Vec2{0, 20}));

  ImmediateGui::SetTextMeasure([](std::string_view text, const GuiStyle& s) {
    return engine::Vec2{static_cast<float>(text.size()) * (s.bold ? 11.0f : 10.0f), 24.0f};
  });
  style.bold = true;
  EXPECT_EQ(ImmediateGui::CalcSize("abc", style), (engine::Vec2{33, 24}));
  ImmediateGui::SetTextMeasure(nullptr);
  EXPECT_EQ(ImmediateGui::CalcSize("abc", style), (engine::Vec2{30, 20}));
}
