/*
 * Makes windows from JSON templates, either written to a temporary asset folder or parsed in
 * memory, and checks what the loaded objects look like. A template passes from text through the
 * component registry and the manager to an instance under the right canvas. The type names in the
 * JSON must match registered components, and references are paths below the template's root. Each
 * test sets up its own files and creates the UI root itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "WindowFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "support/AssetRoot.h"

namespace {

using namespace windowtest;

// The registrars run during static initialization, so both names are known before any test parses
// a template. They have to match the "type" strings in the JSON below.
const engine::ComponentRegistrar<ProbeArtWin> registerProbeArt("Test.ProbeArtWin");
const engine::ComponentRegistrar<WinA> registerWinA("Test.WinA");

// A window template as the assets write it: settings, art record, window component and two buttons.
std::string WindowJson(const std::string& name, const std::string& settings, bool withWindow = true) {
  const std::string button = R"({"type": "engine.UiRect", "fields": {"rectSize": [120, 80]}},
                                {"type": "engine.Image", "fields": {"color": "#FFD54F"}},
                                {"type": "engine.Button"})";
  // btnAction sits one level down, inside Panel, so its reference has to be a path and not a bare
  // child name. The template is inactive, as a window stays hidden until it is opened.
  return R"({"name": ")" + name + R"(", "active": false, "position": [540, 960, 0],
    "components": [
      {"type": "engine.UiRect", "fields": {"rectSize": [1080, 1920]}},
      {"type": "TQArt.WindowInfo", "fields": )" + settings + R"(},
      {"type": "Test.ProbeArtWin", "fields": {"btnClose": {"ref": "btnClose"}, "btnAction": {"ref": "Panel/btnAction"}}}
      )" + std::string(withWindow ? R"(, {"type": "Test.WinA"})" : "") + R"(],
    "children": [
      {"name": "btnClose", "position": [-440, -860, 0], "components": [)" + button + R"(]},
      {"name": "Panel", "children": [{"name": "btnAction", "components": [)" + button + R"(]}]}]})";
}

class WindowTemplateTest : public WindowTest {
 protected:
  void SetUp() override {}  // each test makes its UI root
  // Loaded templates are cached and the tests reuse names such as Win_WinA, so a cached one could
  // otherwise answer for the next test's template.
  void TearDown() override { engine::Template::ClearCache(); }
};

// Win_WinA exists in both places with different types, so the type of the window shows which file
// was used: Modal from the project folder, System from "ui/".
TEST_F(WindowTemplateTest, WindowsComeFromTheProjectFolderThenFromTheResourceRoot) {
  testsupport::AssetRoot assets("window-templates");
  assets.Write("Tidewell/UI/Win_WinA.json",
               WindowJson("Win_WinA", R"({"windowType": "Modal", "group": 2, "mBlockCtrl": false})"));
  assets.Write("ui/Win_WinB.json", WindowJson("Win_WinB", R"({"windowType": "Tips"})", false));
  assets.Write("ui/Win_WinA.json", WindowJson("Win_WinA", R"({"windowType": "System"})"));
  MakeRoot();
  // The project folder has to be set before the first Instance() call, since that call looks the
  // template up and keeps the window.
  WindowMgr::Instance().mUIPath = "Tidewell/UI";

  WinA* window = WinA::Instance();
  ASSERT_NE(window, nullptr);
  const TQArt::WindowInfo& info = *window->windowInfo();
  EXPECT_EQ(info.windowType, TQArt::WindowType::Modal);
  EXPECT_EQ(info.group, 2);
  EXPECT_FALSE(info.mBlockCtrl);
  // The JSON leaves animTime out, so the component keeps its default of 0.3.
  EXPECT_EQ(info.animTime, 0.3f);
  EXPECT_EQ(window->sceneObject().parent(), &UIRootTwoD::Instance()->modalCanvas->sceneObject());
  ASSERT_NE(window->mArtWin, nullptr);
  // The reference must lead to the button inside this instance and not to the one in the template
  // it was copied from.
  EXPECT_EQ(&window->mArtWin->btnAction->sceneObject(), window->sceneObject().Find("Panel/btnAction"));

  // The class has no component in the template: the manager adds one, found only under "ui/".
  WinB* fallback = WinB::Instance();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->windowInfo()->windowType, TQArt::WindowType::Tips);

  WinA::OpenWindow();
  engine::SceneObject* action = UIRootTwoD::Instance()->sceneObject().Find("ModalCanvas/Win_WinA/Panel/btnAction");
  ASSERT_NE(action, nullptr);
  // A tap on the nested button reaches the handler, so the resolved references are also the ones
  // the window connects when it opens.
  EXPECT_TRUE(engine::PointerRouter::TapObject(*action));
  EXPECT_EQ(window->actions, 1);
  EXPECT_TRUE(engine::PointerRouter::TapObject(*window->sceneObject().Find("btnClose")));
  EXPECT_FALSE(window->hasOpen);
}

// A parsed template can be registered directly. The object name "Win_WinA" gives the key "WinA",
// while the instance keeps its full name.
TEST_F(WindowTemplateTest, RegisteredTemplatesGoByTheirNameWithoutWin) {
  MakeRoot();
  WindowMgr::Instance().RegPrefab(
      WindowPrefab(engine::Template::Parse(WindowJson("Win_WinA", R"({"openAnimType": "Scale"})"), "UI/Win_WinA")));
  ASSERT_TRUE(WindowMgr::Instance().IsConfiged("WinA"));
  WinA::OpenWindow();
  ASSERT_NE(WinA::Instance(), nullptr);
  // The window counts as open at once, although its scale tween has not advanced by a single
  // frame.
  EXPECT_TRUE(WinA::Instance()->hasOpen);
  EXPECT_EQ(WinA::Instance()->sceneObject().name(), "Win_WinA");
  // A prefab made from no template converts to false, so callers can test it before use.
  EXPECT_FALSE(WindowPrefab(nullptr));
}

// This template does not say "active": false, so a copy of it would start running its components
// at once. The missing art record must therefore be found on the template itself, before anything
// is copied.
TEST_F(WindowTemplateTest, AnActiveTemplateWithoutItsArtRecordIsNeverCopied) {
  MakeRoot();
  const std::string json = R"({"name": "Win_WinA", "components": [
      {"type": "TQArt.WindowInfo"}, {"type": "Test.WinA"}]})";
  WindowMgr::Instance().RegPrefab(WindowPrefab(engine::Template::Parse(json, "UI/Win_WinA")));
  Take();
  engine::LogCapture log;
  WinA::OpenWindow();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Window WinA not made: its template Win_WinA has no art record"));
  // No InitCtrl entry means that no WinA component was ever started.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(WinA::Instance(), nullptr);
}

TEST_F(WindowTemplateTest, TheUIRootTemplateWiresItsSixCanvasesAndCamera) {
  std::string canvases;
  const char* names[] = {"Normal", "Modal", "Coins", "ModalUpCoins", "Tips", "System"};
  // Sorting orders rise in steps of ten, from 0 for Normal to 50 for System, so each canvas can be
  // told apart by its number.
  for (int i = 0; i < 6; ++i) {
    canvases += std::string(i ? "," : "") + R"({"name": ")" + names[i] +
                R"(", "components": [{"type": "engine.Canvas", "fields": {"sortingOrder": )" + std::to_string(i * 10) +
                "}}]}";
  }
  const std::string json = R"({"name": "UIRoot", "components": [{"type": "UIRootTwoD", "fields": {
      "normalCanvas": {"ref": "Normal"}, "modalCanvas": {"ref": "Modal"}, "coinCanvas": {"ref": "Coins"},
      "modelUpCoinCanvas": {"ref": "ModalUpCoins"}, "tipCanvas": {"ref": "Tips"}, "systemCanvas": {"ref": "System"},
      "UICamera": {"ref": "UICamera"}}}],
    "children": [)" + canvases + R"(, {"name": "UICamera", "components": [{"type": "engine.Camera"}]}]})";
  engine::LogCapture log;
  const auto original = engine::Template::Parse(json, "UI/UIRoot");
  // Every field and reference of the root template has to resolve, since the parser would report
  // what it cannot match.
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_NE(original, nullptr);
  engine::Instantiate(*original);
  const UIRootTwoD* root = UIRootTwoD::Instance();
  ASSERT_NE(root, nullptr);
  // ModalUpCoins is the fourth name, index 3, hence order 30.
  EXPECT_EQ(root->CanvasOf(TQArt::WindowType::ModalUpCoins)->sortingOrder(), 30);
  EXPECT_EQ(root->systemCanvas->sceneObject().name(), "System");
  EXPECT_NE(root->UICamera.Get(), nullptr);
  // Six types use the values 0 to 5. The value 6 is just past them and must give null, not another
  // canvas.
  EXPECT_EQ(root->CanvasOf(static_cast<TQArt::WindowType>(6)), nullptr);
}

}  // namespace
