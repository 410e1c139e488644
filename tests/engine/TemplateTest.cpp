/*
 * Follows templates from JSON text to live scene objects: loading or parsing, the check of fields
 * at load, and instantiation, along with the component registry and the data assets that read
 * fields the same way. The components expose members through BindFields, and registrars make them
 * known under the type names that the JSON uses. A typical test writes its files, loads a
 * template, instantiates it, and compares the copy and the captured log with what the JSON asked
 * for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/EnumTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "support/AssetRoot.h"

namespace templatetest {

// The values are neither contiguous nor zero-based, so a read that mistook a member's position for
// its value would show: "busy" has to give 4.
TIDEWELL_ENUM(Mood, int, Calm = 1, Busy = 4)

class Button : public engine::Component {
 public:
  int clicks = 0;
  void BindFields(engine::TemplateFields& fields) { fields("clicks", clicks); }
};

// Writes what it saw when it woke, so a test can tell that fields were read before OnWake.
class Panel : public engine::Component {
 public:
  // Shared by all panels and filled in waking order, with entries of the form object:label:target.
  // It outlives a single test, so the fixture empties it in SetUp.
  static inline std::vector<std::string> woke;

  // Several defaults are non-zero so that a rejected value can be told from a cleared one: after a
  // failed read, count must still be 7 and speed 0.5.
  int count = 7;
  float speed = 0.5f;
  double money = 0.0;
  bool open = false;
  std::string label = "none";
  Mood mood = Mood::Calm;
  engine::Vec3 offset;
  engine::Vec2 anchor;
  engine::Color tint;
  std::vector<int> steps;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Button> button;
  std::vector<engine::Ref<engine::SceneObject>> slots;
  std::shared_ptr<const engine::Template> item;

  // The names given here are the JSON keys. A key that is not bound here is ignored with a
  // warning, as "colour" is in one of the tests.
  void BindFields(engine::TemplateFields& fields) {
    fields("count", count);
    fields("speed", speed);
    fields("money", money);
    fields("open", open);
    fields("label", label);
    fields("mood", mood);
    fields("offset", offset);
    fields("anchor", anchor);
    fields("tint", tint);
    fields("steps", steps);
    fields("target", target);
    fields("button", button);
    fields("slots", slots);
    fields("item", item);
  }

 protected:
  // The label and target show whether fields were already set: an unread label would appear as
  // "none". A panel with no target ends its entry in "-".
  void OnWake() override { woke.push_back(sceneObject().name() + ":" + label + ":" + (target ? target->name() : "-")); }
};

// A base class's fields serve the derived class.
class FancyButton : public Button {};

inline const engine::ComponentRegistrar<Button> registerButton("Test.Button");
inline const engine::ComponentRegistrar<Panel> registerPanel("Test.Panel");
// Registered without a name, the type is found by its qualified C++ name,
// templatetest.FancyButton.
inline const engine::ComponentRegistrar<FancyButton> registerFancyButton;

class TemplateTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Panel::woke.clear();
  }

  testsupport::AssetRoot assets{"template"};
};

// A tree of four objects: the root, Body, Body/Close and Fancy. The panel sits on the root, and
// its references are paths from there, with "." for the root itself. They name objects that come
// later in the text, so they can be resolved only once the children exist. The item is another
// template, which a test has to write as well or the field is reported.
constexpr const char* kWindow = R"({
  "name": "Win_Shop", "layer": 5, "position": [1, 2, 3], "scale": [2, 2, 2],
  "components": [{"type": "Test.Panel", "fields": {
    "count": 3, "speed": 1.25, "money": 1e20, "open": true, "label": "shop", "mood": "busy",
    "offset": [0, 1, 0], "anchor": [0.5, 1], "tint": "#FF000080", "steps": [1, 2, 3],
    "target": {"ref": "Body/Close"}, "button": {"ref": "Body/Close"},
    "slots": [{"ref": "."}, {"ref": "Body"}], "item": "UI/Item"}}],
  "children": [
    {"name": "Body", "active": false, "rotation": [0, 90, 0], "children": [
      {"name": "Close", "components": [{"type": "Test.Button", "fields": {"clicks": 2}}]}]},
    {"name": "Fancy", "components": [{"type": "templatetest.FancyButton", "fields": {"clicks": 9}}]}
  ]})";

TEST_F(TemplateTest, CopyHasTheTreeTheFieldsAndThePlacement) {
  assets.Write("UI/Win_Shop.json", kWindow);
  assets.Write("UI/Item.json", R"({"components": [{"type": "Test.Button"}]})");
  engine::LogCapture log;
  // The file was written as UI/Win_Shop.json, so this also shows that names are found whatever
  // their case.
  const auto window = engine::Template::Load("ui/win_shop");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->objectCount(), 4u);
  // Misfits are reported at load, so an empty log means the fields of kWindow were accepted. The
  // message is evaluated only on failure, when there is a first line to show.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_EQ(engine::Scene::RootCount(), 0u) << "the load-time check leaves nothing in the scene";

  engine::SceneObject& holder = engine::SceneObject::Create("Holder");
  // The holder is moved so that local and world placement differ: the template's position is local
  // to the parent, and x 1 under a holder at 10 gives world x 11.
  holder.SetLocalPosition({10, 0, 0});
  engine::SceneObject& copy = engine::Instantiate(*window, &holder);
  // Only the root's name gets the suffix. Children keep theirs, so paths such as Body/Close work
  // in the copy.
  EXPECT_EQ(copy.name(), "Win_Shop(Clone)");
  EXPECT_EQ(copy.parent(), &holder);
  EXPECT_EQ(copy.layer(), 5);
  EXPECT_EQ(copy.localPosition(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(copy.position(), engine::Vec3(11, 2, 3));
  EXPECT_EQ(copy.localScale(), engine::Vec3(2, 2, 2));
  ASSERT_EQ(copy.childCount(), 2u);
  engine::SceneObject* body = copy.Find("Body");
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->IsActiveSelf());
  EXPECT_NEAR(body->localEulerAngles().y, 90.0f, 1e-3f);

  const Panel* panel = copy.GetComponent<Panel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->count, 3);
  EXPECT_EQ(panel->speed, 1.25f);
  // 1e20 is too large for a 64-bit integer and not exact as a float, so equality holds only if the
  // number is read as a double throughout.
  EXPECT_EQ(panel->money, 1e20);
  EXPECT_TRUE(panel->open);
  EXPECT_EQ(panel->label, "shop");
  EXPECT_EQ(panel->mood, Mood::Busy);
  EXPECT_EQ(panel->offset, engine::Vec3(0, 1, 0));
  EXPECT_EQ(panel->anchor, (engine::Vec2{0.5f, 1.0f}));
  // The eight hex digits are red, green, blue and alpha. Alpha 80 is 128 in decimal, so it becomes
  // 128/255, about 0.502.
  EXPECT_EQ(panel->tint, (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_EQ(panel->steps, (std::vector<int>{1, 2, 3}));
  // Shared pointers compare by address, so the field and a new Load of the same path must yield
  // one and the same template.
  EXPECT_EQ(panel->item, engine::Template::Load("UI/Item"));
  EXPECT_EQ(copy.Find("Body/Close")->GetComponent<Button>()->clicks, 2);
  EXPECT_EQ(copy.Find("Fancy")->GetComponent<FancyButton>()->clicks, 9);
}

TEST_F(TemplateTest, ReferencesPointIntoTheirOwnCopy) {
  assets.Write("UI/Win_Shop.json", kWindow);
  assets.Write("UI/Item.json", "{}");
  const auto window = engine::Template::Load("UI/Win_Shop");
  ASSERT_TRUE(window);
  engine::SceneObject& first = engine::Instantiate(*window);
  engine::SceneObject& second = engine::Instantiate(*window);
  // References have to be resolved anew for each copy, so each panel is compared with objects
  // found in its own tree. A pointer into the other copy would fail here.
  for (engine::SceneObject* copy : {&first, &second}) {
    const Panel& panel = *copy->GetComponent<Panel>();
    EXPECT_EQ(panel.target.Get(), copy->Find("Body/Close"));
    // The JSON names only an object; the type of the field makes it resolve to the Button on that
    // object.
    EXPECT_EQ(panel.button.Get(), copy->Find("Body/Close")->GetComponent<Button>());
    ASSERT_EQ(panel.slots.size(), 2u);
    EXPECT_EQ(panel.slots[0].Get(), copy);
    EXPECT_EQ(panel.slots[1].Get(), copy->Find("Body"));
  }
  EXPECT_NE(first.GetComponent<Panel>()->target.Get(), second.GetComponent<Panel>()->target.Get());
}

TEST_F(TemplateTest, FieldsAreReadBeforeAwakeAndAnInactiveRootWakesWhenActivated) {
  const auto active = engine::Template::Parse(
      R"({"name": "A", "components": [{"type": "Test.Panel", "fields": {"label": "a", "target": {"ref": "Kid"}}}],
          "children": [{"name": "Kid", "components": [{"type": "Test.Panel", "fields": {"label": "kid"}}]}]})",
      "A");
  ASSERT_TRUE(active);
  engine::Instantiate(*active);
  // The root wakes before its child, and its entry already holds both its label and the child it
  // refers to. Children and references are therefore in place before the first OnWake.
  EXPECT_EQ(Panel::woke, (std::vector<std::string>{"A(Clone):a:Kid", "Kid:kid:-"}));

  Panel::woke.clear();
  const auto sleeping = engine::Template::Parse(
      R"({"name": "S", "active": false, "components": [{"type": "Test.Panel", "fields": {"label": "s"}}]})", "S");
  ASSERT_TRUE(sleeping);
  engine::SceneObject& copy = engine::Instantiate(*sleeping);
  // An inactive root is built with its fields read, but OnWake waits for SetActive(true). The
  // label "s" in the later entry shows that the fields were kept until then.
  EXPECT_TRUE(Panel::woke.empty());
  copy.SetActive(true);
  EXPECT_EQ(Panel::woke, (std::vector<std::string>{"S(Clone):s:-"}));
}

// Scene objects nested `levels` deep, the root included.
std::string Nested(int levels) {
  // Each level beyond the first wraps the innermost "{}" in one more children array. Nested(1)
  // gives {} and Nested(2) gives {"children": [{}]}, so levels counts scene objects and not
  // brackets.
  std::string json;
  for (int i = 1; i < levels; ++i) json += R"({"children": [)";
  json += "{}";
  for (int i = 1; i < levels; ++i) json += "]}";
  return json;
}

TEST_F(TemplateTest, TemplatesThatDoNotFitAreReportedWithPathAndReasonAndTheOthersStillLoad) {
  struct Case {
    const char* file;
    std::string json;
    const char* reason;
  };
  // Each file has a single fault, so exactly one log line is expected for it. Nested(65) here and
  // Nested(64) in Deepest.json pin the depth limit from both sides. In Bad/Unknown the root has no
  // name of its own and takes the last part of the file's path, which is why the reason starts
  // with Unknown/Kid.
  const Case cases[] = {
      {"Bad/Json", R"({"name": )", "not valid JSON"},
      {"Bad/Unknown", R"({"children": [{"name": "Kid", "components": [{"type": "NoSuchThing"}]}]})",
       "Unknown/Kid: unknown component type NoSuchThing"},
      {"Bad/Layer", R"({"layer": 40})", "layer is not a whole number from 0 to 31"},
      {"Bad/Member", R"({"colour": "red"})", "unknown member colour"},
      {"Bad/Children", R"({"children": {}})", "children is not an array"},
      {"Bad/NoType", R"({"components": [{"fields": {}}]})", "a component has no type"},
      {"Bad/Deep", Nested(10'000), "scene objects nested deeper than 64 levels"},
      {"Bad/JustTooDeep", Nested(65), "scene objects nested deeper than 64 levels"},
  };
  for (const Case& c : cases) assets.Write(std::string(c.file) + ".json", c.json);
  assets.Write("Good.json", R"({"components": [{"type": "Test.Button"}]})");
  assets.Write("Deepest.json", Nested(64));

  for (const Case& c : cases) {
    // A new capture for each case keeps the line counts below independent of the cases before.
    engine::LogCapture log;
    EXPECT_FALSE(engine::Template::Load(c.file)) << c.file;
    ASSERT_EQ(log.Lines().size(), 1u) << c.file;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(std::string("Template ") + c.file + " not loaded"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    EXPECT_FALSE(engine::Template::Load(c.file));
    EXPECT_EQ(log.Lines().size(), 1u) << "reported once: " << c.file;
  }
  EXPECT_TRUE(engine::Template::Load("Good"));
  EXPECT_TRUE(engine::Template::Load("Deepest"));
  // A file that does not exist is no error to Load itself: the result is null and nothing is
  // logged. A field that names a missing template is reported, though, as the next test shows.
  engine::LogCapture quiet;
  EXPECT_FALSE(engine::Template::Load("Missing/Template"));
  EXPECT_TRUE(quiet.Lines().empty());
}

TEST_F(TemplateTest, FieldsThatDoNotFitAreReportedAtLoadAndKeepTheirDefaults) {
  // Seven fields fail, each for its own reason, and colour is no field of Panel. The button
  // reference does find its object, the root, but that carries no Button, so its message differs
  // from the one for Nowhere.
  assets.Write("Odd.json", R"({"name": "Odd", "components": [{"type": "Test.Panel", "fields": {
      "count": 1.5, "speed": "fast", "mood": "Angry", "steps": [1, "two", 3], "target": {"ref": "Nowhere"},
      "button": {"ref": "."}, "item": "No/Such", "colour": 3}}]})");
  engine::LogCapture log;
  const auto odd = engine::Template::Load("Odd");
  ASSERT_TRUE(odd);
  // Messages name the template, the object's path, the component type and the field, with "." as
  // the path of the root.
  const std::string where = "Odd: . (Test.Panel): field ";
  for (const std::string& expected :
       {where + "count: expected a whole number, found 1.5", where + "speed: expected a number, found \"fast\"",
        where + "mood: expected a member of Mood", where + "steps: expected a whole number, found \"two\"",
        where + "target: no object at Nowhere", where + "button: no templatetest.Button on",
        where + "item: no template at No/Such"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, expected)) << expected;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Odd: . (Test.Panel): unknown field colour is ignored"));

  // Emptied so that a line seen after this point can only come from instantiating, not from the
  // load.
  log.Clear();
  const Panel& panel = *engine::Instantiate(*odd).GetComponent<Panel>();
  EXPECT_TRUE(log.Lines().empty()) << "copies read quietly";
  EXPECT_EQ(panel.count, 7);
  EXPECT_EQ(panel.speed, 0.5f);
  EXPECT_EQ(panel.mood, Mood::Calm);
  // A list loses just the elements that do not fit, and the rest close up, so 3 moves to index 1.
  // Single values keep their default instead.
  EXPECT_EQ(panel.steps, (std::vector<int>{1, 3}));
  EXPECT_FALSE(panel.target);
  EXPECT_FALSE(panel.item);
}

TEST_F(TemplateTest, TemplatesMayReferToEachOther) {
  assets.Write("Ping.json", R"({"components": [{"type": "Test.Panel", "fields": {"item": "Pong"}}]})");
  assets.Write("Pong.json", R"({"components": [{"type": "Test.Panel", "fields": {"item": "Ping"}}]})");
  // Each template names the other as its item, so loading has to end even though the references
  // form a ring.
  const auto ping = engine::Template::Load("Ping");
  ASSERT_TRUE(ping);
  const Panel& panel = *engine::Instantiate(*ping).GetComponent<Panel>();
  ASSERT_TRUE(panel.item);
  EXPECT_EQ(panel.item->name(), "Pong");
  // Ping's item is Pong, and Pong's item is the very pointer held in ping, so the ring closes on
  // shared templates instead of on fresh ones.
  EXPECT_EQ(engine::Instantiate(*panel.item).GetComponent<Panel>()->item, ping);
}

TEST_F(TemplateTest, RegistryKeepsTheFirstFactoryAndResetKeepsTheRegistrars) {
  engine::LogCapture log;
  // The name already belongs to registerButton. The second registration is refused with an error,
  // and Find still gives the factory for Button.
  engine::ComponentRegistry::Register("Test.Button", &engine::ComponentRegistrar<Panel>::Create, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Component type Test.Button is registered twice"));
  EXPECT_EQ(engine::ComponentRegistry::Find("Test.Button")->create, &engine::ComponentRegistrar<Button>::Create);

  engine::ComponentRegistry::Register("Test.Temporary", &engine::ComponentRegistrar<Button>::Create, nullptr);
  EXPECT_TRUE(engine::ComponentRegistry::Find("Test.Temporary"));
  // Reset drops the type added by a direct Register call and keeps those declared through
  // registrar objects. Their constructors run once per process, so if Reset lost them, later tests
  // could not create a Test.Button.
  engine::ComponentRegistry::Reset();
  EXPECT_FALSE(engine::ComponentRegistry::Find("Test.Temporary"));
  EXPECT_TRUE(engine::ComponentRegistry::Find("Test.Button"));
  EXPECT_TRUE(engine::ComponentRegistry::Find("templatetest.FancyButton"));
}

// A plain struct and not a component; its BindFields serves LoadDataAsset as it serves templates.
struct Settings {
  int level = 1;
  std::vector<std::shared_ptr<const engine::Template>> items;
  void BindFields(engine::TemplateFields& fields) {
    fields("level", level);
    fields("items", items);
  }
};

TEST_F(TemplateTest, DataAssetsReadTheirFieldsAndReportWhatDoesNotFit) {
  assets.Write("Item.json", "{}");
  // A data asset's top-level object holds the fields directly, without the components and fields
  // layers of a template.
  assets.Write("Settings.json", R"({"level": 4, "items": ["Item", "Gone"], "extra": true})");
  assets.Write("Broken.json", "[1, 2]");
  engine::LogCapture log;
  const auto settings = engine::LoadDataAsset<Settings>("Settings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->level, 4);
  ASSERT_EQ(settings->items.size(), 1u) << "a template that is not there is left out";
  EXPECT_EQ(settings->items[0], engine::Template::Load("Item"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data asset Settings: field items: no template at Gone"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Data asset Settings: unknown field extra"));

  // The text is valid JSON but an array at the top, so there are no fields to read and the whole
  // asset is refused. An absent file also gives null, but without a log line.
  EXPECT_FALSE(engine::LoadDataAsset<Settings>("Broken"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data asset Broken is not a JSON object"));
  log.Clear();
  EXPECT_FALSE(engine::LoadDataAsset<Settings>("Absent"));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace templatetest
