/*
 * Checks how a JSON object in a template fills an engine::OrderedMap field. Each test writes a
 * template file, loads it while a LogCapture gathers the complaints, then instantiates it and
 * reads the maps from the component. Misfits are reported at load, and the copy holds what fitted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "support/AssetRoot.h"

namespace mapfieldtest {

TIDEWELL_ENUM(Slot, int, Hat = 0, Cloth = 1, Shoes = 2)

class Wardrobe : public engine::Component {
 public:
  engine::OrderedMap<Slot, int> prices;
  engine::OrderedMap<std::string, std::vector<int>> sizes;
  void BindFields(engine::TemplateFields& fields) {
    fields("prices", prices);
    fields("sizes", sizes);
  }
};

const engine::ComponentRegistrar<Wardrobe> registerWardrobe("Test.Wardrobe");

class TemplateMapField : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Both tests load by name, so templates cached before the test are dropped first.
    engine::Template::ClearCache();
  }
  testsupport::AssetRoot assets{"template-map"};
};

TEST_F(TemplateMapField, ObjectsFillMapsByKeyAndLeaveOutWhatDoesNotFit) {
  // Enum keys match whatever their case, so "shoes" reaches Slot::Shoes. Scarf fails as a key and
  // "cheap" as a value, which leaves two of the four prices.
  assets.Write("Closet.json", R"({"components": [{"type": "Test.Wardrobe", "fields": {
      "prices": {"shoes": 30, "Hat": 10, "Scarf": 5, "Cloth": "cheap"},
      "sizes": {"S": [1, 2], "M": []}}}]})");
  engine::LogCapture log;
  const auto closet = engine::Template::Load("Closet");
  ASSERT_TRUE(closet);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field prices: expected a member of Slot, found \"Scarf\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field prices: expected a whole number, found \"cheap\""));

  const Wardrobe& wardrobe = *engine::Instantiate(*closet).GetComponent<Wardrobe>();
  ASSERT_EQ(wardrobe.prices.Size(), 2u);
  EXPECT_EQ(*wardrobe.prices.Find(Slot::Hat), 10);
  EXPECT_EQ(*wardrobe.prices.Find(Slot::Shoes), 30);
  // A known key with an unusable value gets no entry, rather than one holding zero.
  EXPECT_EQ(wardrobe.prices.Find(Slot::Cloth), nullptr);
  EXPECT_EQ(*wardrobe.sizes.Find("S"), (std::vector<int>{1, 2}));
  // An empty array still makes an entry, so Find gives an empty vector and not null.
  EXPECT_TRUE(wardrobe.sizes.Find("M")->empty());
}

TEST_F(TemplateMapField, AMapFieldThatIsNoObjectKeepsItsValue) {
  assets.Write("Odd.json", R"({"components": [{"type": "Test.Wardrobe", "fields": {"prices": [1, 2]}}]})");
  engine::LogCapture log;
  const auto odd = engine::Template::Load("Odd");
  ASSERT_TRUE(odd);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field prices: expected an object, found [1,2]"));
  EXPECT_TRUE(engine::Instantiate(*odd).GetComponent<Wardrobe>()->prices.Empty());
}

}  // namespace mapfieldtest
