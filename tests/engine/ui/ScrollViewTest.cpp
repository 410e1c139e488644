#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewGridAdapter.h"
#include "engine/ui/ScrollViewItemList.h"
#include "engine/ui/ScrollViewListAdapter.h"

namespace {

using engine::PointerRouter;
using engine::PointerFrame;
using engine::UiRect;
using engine::SceneObject;
using engine::ScrollView;
using engine::ScrollViewOrientation;
using engine::Vec2;

// A row: a hittable image with a button.
constexpr const char* kRowJson = R"({"name": "Row", "components": [
    {"type": "engine.UiRect", "fields": {"rectSize": [50, 50]}},
    {"type": "engine.Image"},
    {"type": "engine.Button"}]})";

class RowHolder : public engine::ScrollViewHolder {
 public:
  int shown = -1;
  int clicks = 0;

  void CollectViews() override {
    root()->GetComponent<engine::Button>()->onClick.Add({this, &RowHolder::OnClick});
  }

 private:
  void OnClick() { ++clicks; }
};

// Rows show their model; the models are created on the first frame, as game lists do.
class RowAdapter : public engine::ScrollViewListAdapter<RowHolder> {
 public:
  std::unique_ptr<engine::ScrollViewItemList<int>> Data;
  int created = 0;
  int updates = 0;

 protected:
  void OnFirstFrame() override {
    Data = std::make_unique<engine::ScrollViewItemList<int>>(*this);
    ScrollViewListAdapter::OnFirstFrame();
  }
  std::unique_ptr<RowHolder> CreateViewsHolder(int itemIndex) override {
    ++created;
    auto holder = std::make_unique<RowHolder>();
    InstantiateView(*holder, itemIndex);
    return holder;
  }
  void UpdateViewsHolder(RowHolder& holder) override {
    ++updates;
    holder.shown = (*Data)[static_cast<std::size_t>(holder.itemIndex())];
  }
};

class CellAdapter : public engine::ScrollViewGridAdapter<RowHolder> {
 public:
  std::unique_ptr<engine::ScrollViewItemList<int>> Data;

 protected:
  void OnFirstFrame() override {
    Data = std::make_unique<engine::ScrollViewItemList<int>>(*this);
    ScrollViewGridAdapter::OnFirstFrame();
  }
  void UpdateCellViewsHolder(RowHolder& holder) override {
    holder.shown = (*Data)[static_cast<std::size_t>(holder.itemIndex())];
  }
};

std::vector<int> Models(int count) {
  std::vector<int> models;
  for (int i = 0; i < count; ++i) models.push_back(i * 10);
  return models;
}

// A 400 x 500 viewport whose lower left corner is at the screen's origin, with a background that takes
// presses and a content rectangle hanging from its top edge.
class ScrollViewTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    rowTemplate = engine::Template::Parse(kRowJson, "UI/Row");
    ASSERT_NE(rowTemplate, nullptr);
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    list = &MakeImage("List", canvas, {200, 250}, {400, 500});
    SceneObject& content = MakeRect("Content", *list, {0, 250}, {400, 0});
    contentRect = content.GetComponent<UiRect>();
    contentRect->SetPivot({0.5f, 1.0f});
  }

  RowAdapter& AddList(float itemSize, float spacing = 0.0f) {
    engine::ScrollViewListParams params;
    params.content = contentRect;
    params.itemSize = itemSize;
    params.spacing = spacing;
    params.itemTemplate = rowTemplate;
    auto& adapter = list->AddComponent<RowAdapter>();
    adapter.SetParameters(params);
    return adapter;
  }

  // Drags the pointer from `from` by `by` in `steps` equal moves.
  static void Drag(Vec2 from, Vec2 by, int steps) {
    PointerRouter::Process({from, true, true, false});
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      PointerRouter::Process({{from.x + by.x * t, from.y + by.y * t}, false, true, false});
    }
    PointerRouter::Process({{from.x + by.x, from.y + by.y}, false, false, true});
  }

  // The visible rows are exactly the items overlapping the viewport plus one line either side, in
  // order, each active, showing its own model and placed where its index puts it.
  static void ExpectRowsInSight(const RowAdapter& adapter, float itemSize, int count) {
    const float offset = adapter.scrollView()->scrollOffset().y;
    const int first = std::max(0, static_cast<int>(std::floor((offset - itemSize) / itemSize)) + 1 - 1);
    const int last = std::min(count - 1, static_cast<int>(std::ceil((offset + 500.0f) / itemSize)) - 1 + 1);
    ASSERT_EQ(adapter.visibleCount(), static_cast<std::size_t>(last - first + 1)) << "offset " << offset;
    for (std::size_t i = 0; i < adapter.visibleCount(); ++i) {
      const RowHolder& row = adapter.GetVisible(i);
      const int index = first + static_cast<int>(i);
      ASSERT_EQ(row.itemIndex(), index);
      EXPECT_EQ(row.shown, index * 10);
      EXPECT_TRUE(row.root()->IsActiveSelf());
      // The viewport's top edge is at y 500; the content starts `offset` above it.
      const Vec2 centre = row.uiRect()->ScreenCenter();
      EXPECT_FLOAT_EQ(centre.y, 500.0f + offset - (static_cast<float>(index) + 0.5f) * itemSize);
      EXPECT_FLOAT_EQ(centre.x, 200.0f);
    }
  }

  std::size_t RowObjects() const { return contentRect->sceneObject().childCount(); }

  std::shared_ptr<const engine::Template> rowTemplate;
  SceneObject* list = nullptr;
  UiRect* contentRect = nullptr;
};

TEST_F(ScrollViewTest, TheListIsSetUpOnItsFirstFrameAndSaysSoOnce) {
  RowAdapter& adapter = AddList(100.0f);
  int notices = 0;
  bool hadData = false;
  adapter.onInitialized.Add([&] {
    ++notices;
    hadData = adapter.Data != nullptr;
    adapter.Data->ResetItems(Models(3));
  });
  EXPECT_FALSE(adapter.initialized());
  EXPECT_EQ(adapter.Data, nullptr);
  EXPECT_EQ(list->GetComponent<ScrollView>(), nullptr);
  player.Step(0.02f);
  player.Step(0.02f);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(hadData);
  // The adapter brings its own scroll view, set to the list's direction.
  ASSERT_NE(adapter.scrollView(), nullptr);
  EXPECT_TRUE(adapter.scrollView()->vertical());
  EXPECT_FALSE(adapter.scrollView()->horizontal());
  EXPECT_EQ(adapter.visibleCount(), 3u);
  EXPECT_EQ(contentRect->rectSize(), (Vec2{400.0f, 300.0f}));
}

TEST_F(ScrollViewTest, ALongListKeepsOnlyTheRowsInSightWhileItIsDragged) {
  RowAdapter& adapter = AddList(100.0f);
  player.Step(0.02f);
  adapter.Data->ResetItems(Models(1000));
  ASSERT_NO_FATAL_FAILURE(ExpectRowsInSight(adapter, 100.0f, 1000));
  EXPECT_EQ(adapter.visibleCount(), 6u);
  EXPECT_EQ(contentRect->rectSize().y, 100000.0f);

  // Upward drags of 730 pixels, in small moves, walk the list down to its end.
  for (int drag = 0; drag < 140; ++drag) {
    Drag({200.0f, 20.0f}, {0.0f, 730.0f}, 10);
    ASSERT_NO_FATAL_FAILURE(ExpectRowsInSight(adapter, 100.0f, 1000)) << "drag " << drag;
  }
  EXPECT_FLOAT_EQ(adapter.scrollView()->scrollOffset().y, 99500.0f);
  EXPECT_FLOAT_EQ(adapter.scrollView()->normalizedPosition().y, 1.0f);
  EXPECT_EQ(adapter.GetVisible(adapter.visibleCount() - 1).itemIndex(), 999);
  // At most eight rows were ever in sight with their margins; no more were made, none were lost.
  EXPECT_LE(adapter.created, 8);
  EXPECT_EQ(RowObjects(), static_cast<std::size_t>(adapter.created));

  // And back up by a downward drag.
  Drag({200.0f, 480.0f}, {0.0f, -460.0f}, 5);
  EXPECT_FLOAT_EQ(adapter.scrollView()->scrollOffset().y, 99040.0f);
  ASSERT_NO_FATAL_FAILURE(ExpectRowsInSight(adapter, 100.0f, 1000));
}

TEST_F(ScrollViewTest, ADragThatStartsOnARowScrollsWithoutClickingIt) {
  RowAdapter& adapter = AddList(100.0f);
  player.Step(0.02f);
  adapter.Data->ResetItems(Models(20));
  Drag({200.0f, 450.0f}, {0.0f, 120.0f}, 4);
  EXPECT_FLOAT_EQ(adapter.scrollView()->scrollOffset().y, 120.0f);
  for (std::size_t i = 0; i < adapter.visibleCount(); ++i) EXPECT_EQ(adapter.GetVisible(i).clicks, 0);
  // A tap still clicks the row under it: item 3 now spans 320 down to 220.
  PointerRouter::Tap({200.0f, 500.0f - 250.0f});
  ASSERT_NE(adapter.FindVisible(3), nullptr);
  EXPECT_EQ(adapter.FindVisible(3)->clicks, 1);
}

TEST_F(ScrollViewTest, ChangingTheItemsResizesTheContentAndRebindsTheRows) {
  RowAdapter& adapter = AddList(100.0f, 10.0f);
  player.Step(0.02f);
  adapter.Data->ResetItems(Models(20));
  // 20 rows of 100 with 19 gaps of 10.
  EXPECT_EQ(contentRect->rectSize().y, 2190.0f);
  adapter.ScrollTo(19);
  EXPECT_FLOAT_EQ(adapter.scrollView()->scrollOffset().y, 1690.0f);
  EXPECT_EQ(adapter.GetVisible(adapter.visibleCount() - 1).itemIndex(), 19);

  // Fewer items than fit: the content shrinks, the offset goes back to the start, spare rows hide.
  adapter.Data->ResetItems({7, 8, 9});
  EXPECT_EQ(contentRect->rectSize().y, 320.0f);
  EXPECT_EQ(adapter.scrollView()->scrollOffset().y, 0.0f);
  ASSERT_EQ(adapter.visibleCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(adapter.GetVisible(i).itemIndex(), static_cast<int>(i));
    EXPECT_EQ(adapter.GetVisible(i).shown, 7 + static_cast<int>(i));
  }
  std::size_t active = 0;
  for (std::size_t i = 0; i < RowObjects(); ++i) active += contentRect->sceneObject().GetChild(i).IsActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 3u);

  // A model changed in place shows only after a refresh.
  (*adapter.Data)[1] = 42;
  EXPECT_EQ(adapter.FindVisible(1)->shown, 8);
  adapter.RefreshVisibleItems();
  EXPECT_EQ(adapter.FindVisible(1)->shown, 42);

  // Removing and inserting shift the items under the rows.
  adapter.Data->RemoveAt(0);
  EXPECT_EQ(adapter.visibleCount(), 2u);
  EXPECT_EQ(adapter.GetVisible(0).shown, 42);
  adapter.Data->Insert(0, 5);
  EXPECT_EQ(adapter.GetVisible(0).shown, 5);
  EXPECT_EQ(adapter.GetVisible(1).shown, 42);
  EXPECT_FALSE(adapter.Data->RemoveAt(3));

  adapter.Data->Clear();
  EXPECT_EQ(adapter.visibleCount(), 0u);
  EXPECT_EQ(contentRect->rectSize().y, 0.0f);
  // Rows made earlier are reused, not made again.
  const int made = adapter.created;
  adapter.Data->ResetItems(Models(5));
  EXPECT_EQ(adapter.created, made);
  EXPECT_EQ(adapter.visibleCount(), 5u);
}

TEST_F(ScrollViewTest, ListParametersThatCannotLayOutShowNothingAndSaySo) {
  struct Case {
    const char* name;
    float itemSize;
    bool withTemplate;
    bool withContent;
    const char* error;
  };
  const Case cases[] = {
      {"no template", 100.0f, false, true, "no item template"},
      {"no content", 100.0f, true, false, "no content"},
      {"zero size", 0.0f, true, true, "item size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RowAdapter& adapter = AddList(c.itemSize);
    engine::ScrollViewListParams params = adapter.parameters();
    if (!c.withTemplate) params.itemTemplate.reset();
    if (!c.withContent) params.content.Reset();
    adapter.SetParameters(params);
    engine::LogCapture log;
    player.Step(0.02f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    ASSERT_TRUE(adapter.initialized());
    adapter.Data->ResetItems(Models(10));
    EXPECT_EQ(adapter.visibleCount(), 0u);
    adapter.ScrollTo(5);
    adapter.Destroy();
  }
  EXPECT_EQ(RowObjects(), 0u);
}

TEST_F(ScrollViewTest, GridCellsFillLinesFromTheStartEdge) {
  engine::ScrollViewGridParams params;
  params.content = contentRect;
  params.cellTemplate = rowTemplate;
  params.cellSize = {100.0f, 120.0f};
  params.spacing = {10.0f, 20.0f};
  params.padding.left = 5.0f;
  params.padding.top = 7.0f;
  params.padding.bottom = 3.0f;
  params.cellsPerLine = 3;
  auto& grid = list->AddComponent<CellAdapter>();
  grid.SetParameters(params);
  player.Step(0.02f);
  grid.Data->ResetItems(Models(10));
  // Four lines of 120 with three gaps of 20, inside the padding.
  EXPECT_EQ(contentRect->rectSize(), (Vec2{400.0f, 550.0f}));
  // 500 pixels show lines 0 to 3 (the last in part): all ten cells.
  ASSERT_EQ(grid.visibleCount(), 10u);

  struct Expected {
    int index;
    Vec2 centre;  // screen pixels; the content's left edge is at 0 and its top at 500
  };
  const Expected cells[] = {
      {0, {5.0f + 50.0f, 500.0f - 7.0f - 60.0f}},
      {2, {5.0f + 220.0f + 50.0f, 500.0f - 7.0f - 60.0f}},
      {4, {5.0f + 110.0f + 50.0f, 500.0f - 7.0f - 140.0f - 60.0f}},
      {9, {5.0f + 50.0f, 500.0f - 7.0f - 420.0f - 60.0f}},
  };
  for (const Expected& e : cells) {
    SCOPED_TRACE(e.index);
    const RowHolder* cell = grid.FindVisible(e.index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->shown, e.index * 10);
    EXPECT_EQ(cell->uiRect()->rectSize(), (Vec2{100.0f, 120.0f}));
    EXPECT_FLOAT_EQ(cell->uiRect()->ScreenCenter().x, e.centre.x);
    EXPECT_FLOAT_EQ(cell->uiRect()->ScreenCenter().y, e.centre.y);
  }
  // ScrollTo brings an item's line to the top: the content is only 50 longer than the viewport.
  grid.ScrollTo(9);
  EXPECT_FLOAT_EQ(grid.scrollView()->scrollOffset().y, 50.0f);
}

TEST_F(ScrollViewTest, AHorizontalGridRunsLeftToRightInColumnsOfItsLines) {
  // The content hangs from the viewport's left edge.
  contentRect->SetPivot({0.0f, 0.5f});
  contentRect->SetRectSize({0.0f, 500.0f});
  contentRect->sceneObject().SetLocalPosition({-200.0f, 0.0f, 0.0f});
  engine::ScrollViewGridParams params;
  params.content = contentRect;
  params.orientation = ScrollViewOrientation::Horizontal;
  params.cellTemplate = rowTemplate;
  params.cellSize = {150.0f, 200.0f};
  params.spacing = {30.0f, 10.0f};
  params.cellsPerLine = 2;
  auto& grid = list->AddComponent<CellAdapter>();
  grid.SetParameters(params);
  player.Step(0.02f);
  grid.Data->ResetItems(Models(9));
  EXPECT_TRUE(grid.scrollView()->horizontal());
  // Five columns of 150 with four gaps of 30.
  EXPECT_EQ(contentRect->rectSize(), (Vec2{870.0f, 500.0f}));
  // Item 3 is the second cell of the second column.
  const RowHolder* cell = grid.FindVisible(3);
  ASSERT_NE(cell, nullptr);
  EXPECT_FLOAT_EQ(cell->uiRect()->ScreenCenter().x, 180.0f + 75.0f);
  EXPECT_FLOAT_EQ(cell->uiRect()->ScreenCenter().y, 500.0f - 210.0f - 100.0f);
  // Dragging to the left scrolls on: columns 1 to 3 are in sight, 0 and 4 keep their views as the margin.
  Drag({390.0f, 250.0f}, {-300.0f, 0.0f}, 3);
  EXPECT_FLOAT_EQ(grid.scrollView()->scrollOffset().x, 300.0f);
  EXPECT_FLOAT_EQ(grid.FindVisible(3)->uiRect()->ScreenCenter().x, 180.0f + 75.0f - 300.0f);
  EXPECT_EQ(grid.GetVisible(0).itemIndex(), 0);
  EXPECT_EQ(grid.GetVisible(grid.visibleCount() - 1).itemIndex(), 8);
}

TEST_F(ScrollViewTest, AScrollViewClampsItsOffsetAndKeepsItAcrossAResize) {
  auto& view = list->AddComponent<ScrollView>();
  view.SetContent(contentRect);
  contentRect->SetRectSize({400.0f, 1500.0f});
  std::vector<Vec2> heard;
  view.onValueChanged.Add([&](Vec2 offset) { heard.push_back(offset); });
  EXPECT_EQ(view.maxScrollOffset(), (Vec2{0.0f, 1000.0f}));

  view.SetNormalizedPosition({0.5f, 0.25f});
  EXPECT_EQ(view.scrollOffset(), (Vec2{0.0f, 250.0f}));
  view.SetScrollOffset({0.0f, 5000.0f});
  EXPECT_EQ(view.scrollOffset(), (Vec2{0.0f, 1000.0f}));
  view.SetScrollOffset({0.0f, -10.0f});
  EXPECT_EQ(view.scrollOffset(), (Vec2{0.0f, 0.0f}));
  view.SetScrollOffset({0.0f, 0.0f});
  EXPECT_EQ(heard.size(), 3u);

  // A resize about the content's centre keeps the top edge where the offset put it.
  contentRect->SetPivot({0.5f, 0.5f});
  view.SetScrollOffset({0.0f, 600.0f});
  view.SetContentSize({400.0f, 2000.0f});
  EXPECT_FLOAT_EQ(view.scrollOffset().y, 600.0f);
  view.SetContentSize({400.0f, 800.0f});
  EXPECT_FLOAT_EQ(view.scrollOffset().y, 300.0f);
  EXPECT_FLOAT_EQ(heard.back().y, 300.0f);
  EXPECT_FLOAT_EQ(view.normalizedPosition().y, 1.0f);
}

}  // namespace
