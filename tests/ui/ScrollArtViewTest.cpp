/*
 * Checks that the scroll list and grid records take their parameters from a window's JSON, and
 * that a list adapter can lay out rows from them. Templates are written to a temporary asset root,
 * the window is parsed and instantiated, and the tests read the records on the copy. In the
 * adapter test the record's parameters go to an adapter on the same object, whose first frame
 * creates the data and the rows. Bad fields are checked through the log and the defaults left
 * behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollViewItemList.h"
#include "engine/ui/ScrollViewListAdapter.h"
#include "engine/ui/UiFixture.h"
#include "support/AssetRoot.h"
#include "ui/art/ScrollGridArtView.h"
#include "ui/art/ScrollListArtView.h"

namespace {

using engine::ScrollViewOrientation;
using engine::Vec2;

class NameRow : public engine::ScrollViewHolder {};

// A list as a window sets one up: added to the art record's object with the record's parameters.
class NameListAdapter : public engine::ScrollViewListAdapter<NameRow> {
 public:
  std::unique_ptr<engine::ScrollViewItemList<std::string>> Data;

 protected:
  // The list is made before the base call, so that a handler of onInitialized can already fill it.
  // Until the first frame Data is null.
  void OnFirstFrame() override {
    Data = std::make_unique<engine::ScrollViewItemList<std::string>>(*this);
    ScrollViewListAdapter::OnFirstFrame();
  }
  // The row's object takes the item's text as its name, so a test can tell from the content's
  // children which item went where.
  void UpdateViewsHolder(NameRow& row) override {
    row.root()->SetName((*Data)[static_cast<std::size_t>(row.itemIndex())]);
  }
};

// A window with a task list and a skin grid, their item templates in the project's UI folder.
constexpr const char* kWindowJson = R"({"name": "Win_Lists", "components": [
    {"type": "engine.Canvas"}],
  "children": [
    {"name": "List", "position": [200, 250, 0], "components": [
      {"type": "engine.UiRect", "fields": {"rectSize": [400, 500]}},
      {"type": "TQArt.ScrollListArtView", "fields": {"mBaseParamsWithPrefab": {
        "content": {"ref": "List/Content"}, "orientation": "Vertical",
        "padding": {"top": 12, "bottom": 8}, "spacing": 6, "itemSize": 90,
        "itemTemplate": "UI/Items/TaskRow"}}}],
      "children": [{"name": "Content", "position": [0, 250, 0], "components": [
        {"type": "engine.UiRect", "fields": {"rectSize": [400, 0], "pivot": [0.5, 1]}}]}]},
    {"name": "Grid", "components": [
      {"type": "TQArt.ScrollGridArtView", "fields": {"mGridParams": {
        "content": {"ref": "Grid/Cells"}, "orientation": "Horizontal",
        "padding": {"left": 4, "right": 4}, "spacing": [10, 12], "cellSize": [160, 180],
        "cellsPerLine": 2, "cellTemplate": "UI/Items/SkinCell"}}}],
      "children": [{"name": "Cells", "components": [{"type": "engine.UiRect"}]}]}]})";

class ScrollArtViewTest : public uitest::UiTest {
 protected:
  // The item templates have to exist before a window is parsed: parsing looks them up by path and
  // reports one that is missing.
  void SetUp() override {
    UiTest::SetUp();
    assets.Write("UI/Items/TaskRow.json", R"({"components": [{"type": "engine.UiRect"}]})");
    assets.Write("UI/Items/SkinCell.json", R"({"components": [{"type": "engine.UiRect"}]})");
  }
  void TearDown() override {
    // The cache is static and holds templates read from this test's own folder, which the next
    // test must not be given.
    engine::Template::ClearCache();
    UiTest::TearDown();
  }

  testsupport::AssetRoot assets{"scroll-art"};
};

TEST_F(ScrollArtViewTest, TheRecordsReadTheirParametersFromTheWindowTemplate) {
  engine::LogCapture log;
  const auto window = engine::Template::Parse(kWindowJson, "UI/Win_Lists");
  ASSERT_NE(window, nullptr);
  // An empty log shows that each field in the JSON was known and had the right type. The message
  // after << is only evaluated on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  engine::SceneObject& copy = engine::Instantiate(*window);

  const auto& list = copy.Find("List")->GetComponent<TQArt::ScrollListArtView>()->mBaseParamsWithPrefab;
  // The path in "ref" starts below the window's root, and the reference must lead to the copy's
  // own rectangle and not to the template's.
  EXPECT_EQ(list.content.Get(), copy.Find("List/Content")->GetComponent<engine::UiRect>());
  EXPECT_EQ(list.orientation, ScrollViewOrientation::Vertical);
  EXPECT_EQ(list.padding.top, 12.0f);
  EXPECT_EQ(list.padding.bottom, 8.0f);
  // Not given in the JSON, so it keeps its default.
  EXPECT_EQ(list.padding.left, 0.0f);
  EXPECT_EQ(list.spacing, 6.0f);
  EXPECT_EQ(list.itemSize, 90.0f);
  ASSERT_NE(list.itemTemplate, nullptr);
  // Template paths go without the file ending: the file written in SetUp is TaskRow.json.
  EXPECT_EQ(list.itemTemplate->path(), "UI/Items/TaskRow");

  const auto& grid = copy.Find("Grid")->GetComponent<TQArt::ScrollGridArtView>()->mGridParams;
  EXPECT_EQ(grid.content.Get(), copy.Find("Grid/Cells")->GetComponent<engine::UiRect>());
  EXPECT_EQ(grid.orientation, ScrollViewOrientation::Horizontal);
  EXPECT_EQ(grid.padding.left, 4.0f);
  EXPECT_EQ(grid.padding.right, 4.0f);
  EXPECT_EQ(grid.spacing, (Vec2{10.0f, 12.0f}));
  EXPECT_EQ(grid.cellSize, (Vec2{160.0f, 180.0f}));
  EXPECT_EQ(grid.cellsPerLine, 2);
  ASSERT_NE(grid.cellTemplate, nullptr);
  EXPECT_EQ(grid.cellTemplate->path(), "UI/Items/SkinCell");
}

TEST_F(ScrollArtViewTest, AListAdapterGivenTheRecordsParametersFillsTheContent) {
  const auto window = engine::Template::Parse(kWindowJson, "UI/Win_Lists");
  ASSERT_NE(window, nullptr);
  engine::SceneObject& copy = engine::Instantiate(*window);
  auto* record = copy.Find("List")->GetComponent<TQArt::ScrollListArtView>();
  // The adapter is added and given its parameters before the first step, because the first frame
  // already lays out with them.
  auto& adapter = record->sceneObject().AddComponent<NameListAdapter>();
  adapter.SetParameters(record->mBaseParamsWithPrefab);
  // Data does not exist yet at this point, so the items are set from the handler, which runs
  // within the step below.
  adapter.onInitialized.Add([&adapter] { adapter.Data->ResetItems({"first", "second", "third"}); });
  player.Step(0.02f);

  const engine::SceneObject& content = *copy.Find("List/Content");
  // 12 + 3 x 90 + 2 x 6 + 8.
  EXPECT_EQ(content.GetComponent<engine::UiRect>()->rectSize().y, 302.0f);
  // At 302 high the content fits the 500 of the list, so all three items have a row.
  ASSERT_EQ(content.childCount(), 3u);
  EXPECT_EQ(content.GetChild(1).name(), "second");
  // The second row's top edge: 12 of padding, one row and one gap below the content's top at 500.
  const auto* rect = content.GetChild(1).GetComponent<engine::UiRect>();
  // The list sits at y = 250 and the content 250 above it with its pivot at the top, which gives
  // the 500. The second row starts 12 + 90 + 6 = 108 below, and half a row more leads to its
  // centre at 347.
  EXPECT_FLOAT_EQ(rect->ScreenCenter().y, 500.0f - 12.0f - 96.0f - 45.0f);
}

TEST_F(ScrollArtViewTest, ParametersThatDoNotFitAreReportedWithTheirRecord) {
  engine::LogCapture log;
  const auto window = engine::Template::Parse(R"({"name": "Win_Bad", "components": [
      {"type": "TQArt.ScrollListArtView", "fields": {"mBaseParamsWithPrefab": {
        "spacing": "wide", "itemTemplate": "UI/Items/Missing", "colour": 1, "padding": {"top": 5, "side": 2}}}},
      {"type": "TQArt.ScrollGridArtView", "fields": {"mGridParams": [1, 2]}}]})",
                                                 "UI/Win_Bad");
  // Bad fields do not make the whole template fail; they are only reported.
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "mBaseParamsWithPrefab: field spacing: expected a number"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field itemTemplate: no template at UI/Items/Missing"));
  // A field that is not known is a warning, while a known one with a wrong value is an error.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "mBaseParamsWithPrefab: unknown field colour"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "padding: unknown field side"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field mGridParams: expected an object"));
  // The fields that fit are read; the others keep their defaults.
  engine::SceneObject& copy = engine::Instantiate(*window);
  const auto& list = copy.GetComponent<TQArt::ScrollListArtView>()->mBaseParamsWithPrefab;
  // Read although its neighbour "side" is unknown: a bad field does not take the rest of its
  // object with it.
  EXPECT_EQ(list.padding.top, 5.0f);
  EXPECT_EQ(list.spacing, 0.0f);
  EXPECT_EQ(list.itemTemplate, nullptr);
  // An array in place of the object leaves the whole group at its defaults, here one cell per
  // line.
  EXPECT_EQ(copy.GetComponent<TQArt::ScrollGridArtView>()->mGridParams.cellsPerLine, 1);
}

}  // namespace
