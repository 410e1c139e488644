/*
 * Exercises a list of scene objects laid out along one axis inside a scroll view: content length,
 * item order, removal, stretch animation, scrolling, sorting, stack positions and creation from a
 * template. MakeList builds the objects inactive, sets the list's fields and then activates the
 * root, so that waking sees the final settings. Tests add objects made by Item and step frames by
 * hand. ContentLength, Names and SiblingNames read the result back from the content rectangle, the
 * list and the scene tree, and the last two have to agree. Removed items land in handed, unless a
 * test clears RemoveMethod to have them destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/FeatureFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "features/widgets/ListView.h"
#include "features/widgets/StackLayout.h"

namespace {

// Seconds per frame: a quarter of the 0.2 s that the stretch tests animate over, so one frame
// moves an item by 0.25 of its length.
constexpr float kFrame = 0.05f;

// The defaults give a vertical list without animation, whose adds and removals finish inside the
// call. Tests override single fields with designated initialisers, which have to follow the
// declaration order here.
struct ListSettings {
  ListView::Layout layout = ListView::Layout::Vertical;
  float spacing = 10.0f;
  float animationTime = 0.0f;
  bool onTop = false;
  LayoutPadding padding{};
};

}  // namespace

class ListViewTest : public FeatureTest {
 protected:
  // A 400 x 300 viewport over a content rectangle with a stack layout, the list woken with the settings.
  ListView& MakeList(const ListSettings& settings = {}) {
    engine::SceneObject& root = MakeRect("List", nullptr, {540.0f, 960.0f}, {400.0f, 300.0f});
    // Kept inactive while it is put together, so that the list wakes only at SetActive(true),
    // after its fields are set.
    root.SetActive(false);
    root.AddComponent<engine::ScrollView>();
    engine::SceneObject& content = MakeRect("Content", &root, {0.0f, 0.0f}, {400.0f, 300.0f});
    // Nothing in this helper switches the content on again; the list has to do so when it wakes.
    content.SetActive(false);
    auto& group = content.AddComponent<StackLayout>();
    const bool horizontal = settings.layout == ListView::Layout::Horizontal;
    // The stack has to run along the list's own axis, since the list looks for a stack of that
    // direction.
    group.direction = horizontal ? StackLayout::Direction::Horizontal : StackLayout::Direction::Vertical;
    auto& list = root.AddComponent<ListView>();
    list._layout = settings.layout;
    list._spacing = settings.spacing;
    list._padding = settings.padding;
    list.AnimationTime = settings.animationTime;
    list.NewElementOnTop = settings.onTop;
    // Replaces the default removal, which destroys the item, so that tests can still inspect an
    // item after it has left the list.
    list.RemoveMethod = [this](engine::SceneObject& item) { handed.push_back(&item); };
    root.SetActive(true);
    return list;
  }

  // A 200 x 100 item.
  static engine::SceneObject& Item(const std::string& name, engine::Vec2 size = {200.0f, 100.0f}) {
    // Created without a parent; AddItem puts it under the content.
    return MakeRect(name, nullptr, {0.0f, 0.0f}, size);
  }

  // Reads the height of a vertical list and the width of a horizontal one, so the same
  // expectations serve both layouts.
  static float ContentLength(const ListView& list) {
    const engine::Vec2 size = list._scrollRect->content()->rectSize();
    return list._layout == ListView::Layout::Vertical ? size.y : size.x;
  }

  // The order by the list's own indices, from 0 to ItemCount() - 1.
  static std::vector<std::string> Names(const ListView& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.ItemCount(); ++i) names.push_back(list.GetItem(i)->name());
    return names;
  }

  // The order of the content's children in the scene tree. The list keeps its own order besides,
  // so tests that insert or sort compare the two.
  static std::vector<std::string> SiblingNames(const ListView& list) {
    std::vector<std::string> names;
    const engine::SceneObject& content = list._content->sceneObject();
    for (std::size_t i = 0; i < content.childCount(); ++i) names.push_back(content.GetChild(i).name());
    return names;
  }

  // Removed items in the order they were handed over. The pointers are not owned.
  std::vector<engine::SceneObject*> handed;
};

TEST_F(ListViewTest, WakingWiresTheScrollViewToTheStackOfItsAxis) {
  struct Case {
    ListView::Layout layout;
    bool horizontal;
  };
  for (const Case c : {Case{ListView::Layout::Vertical, false}, Case{ListView::Layout::Horizontal, true}}) {
    // Padding runs left, right, top, bottom. Four different values show which pair is summed for
    // each axis.
    ListView& list = MakeList({.layout = c.layout, .padding = {1, 2, 3, 4}});
    SCOPED_TRACE(engine::EnumName(c.layout));
    engine::ScrollView& scroll = *list._scrollRect;
    EXPECT_EQ(scroll.horizontal(), c.horizontal);
    EXPECT_EQ(scroll.vertical(), !c.horizontal);
    EXPECT_EQ(scroll.content(), list._content->GetComponent<engine::UiRect>());
    EXPECT_TRUE(list._content->sceneObject().IsActiveSelf());
    EXPECT_EQ(list._content->padding, (LayoutPadding{1, 2, 3, 4}));
    EXPECT_EQ(list._content->spacing, 10.0f);
    // The first frame measures the empty content: the padding along the axis minus one spacing.
    Frames(1, kFrame);
    // Horizontal gives 1 + 2 - 10 = -7 and vertical 3 + 4 - 10 = -3. The negative length is
    // expected: every item adds its length plus one spacing, so the missing spacing leaves n items
    // with n - 1 gaps.
    EXPECT_EQ(ContentLength(list), c.horizontal ? 1.0f + 2.0f - 10.0f : 3.0f + 4.0f - 10.0f);
    list.sceneObject().Destroy();
  }
}

TEST_F(ListViewTest, EachItemGrowsAndShrinksTheContentByItsLengthAndOneSpacing) {
  struct Case {
    ListView::Layout layout;
    float spacing;
    float step;  // item 200 wide and 100 high
  };
  // The step is the item's length along the axis plus the spacing: 100 + 10 = 110 vertically, 200
  // + 10 = 210 horizontally, and 100 + 0 = 100 without spacing.
  for (const Case c : {Case{ListView::Layout::Vertical, 10.0f, 110.0f}, Case{ListView::Layout::Horizontal, 10.0f, 210.0f},
                       Case{ListView::Layout::Vertical, 0.0f, 100.0f}}) {
    SCOPED_TRACE(engine::EnumName(c.layout) + " spacing " + std::to_string(c.spacing));
    ListView& list = MakeList({.layout = c.layout, .spacing = c.spacing});
    // The empty content is measured in this first frame, so the length read next is a settled base
    // for the steps.
    Frames(1, kFrame);
    const float empty = ContentLength(list);
    engine::SceneObject& a = Item("a");
    list.AddItem(a);
    EXPECT_EQ(ContentLength(list), empty + c.step);
    EXPECT_EQ(a.parent(), &list._content->sceneObject());
    list.AddItem(Item("b"));
    EXPECT_EQ(ContentLength(list), empty + 2 * c.step);
    EXPECT_TRUE(list.RemoveItem(a));
    EXPECT_FALSE(list.RemoveItem(a)) << "no longer in the list";
    EXPECT_EQ(ContentLength(list), empty + c.step);
    // The return value counts what was removed now: a has left already, so only b is counted.
    EXPECT_EQ(list.RemoveAllItems(), 1);
    EXPECT_EQ(ContentLength(list), empty);
    list.sceneObject().Destroy();
  }
}

TEST_F(ListViewTest, IndicesPlaceItemsInListAndSiblingOrderAndBadOnesAreClippedOrRefusedWithAWarning) {
  engine::LogCapture log;
  ListView& list = MakeList();
  list.AddItem(Item("a"));
  list.AddItem(Item("c"));
  list.AddItemToTop(Item("top"));
  // The list holds top, a, c at this point, so index 2 puts b in front of c.
  list.AddItem(Item("b"), 2);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"top", "a", "b", "c"}));
  EXPECT_TRUE(log.Lines().empty());

  list.RemoveItem(0);
  // Three items are left, so the valid insert positions are 0 to 3 and index 7 is cut to 3, which
  // appends.
  list.AddItem(Item("end"), 7);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c", "end"}));
  EXPECT_EQ(SiblingNames(list), Names(list));
  // The message names the clipped index 3, not the requested 7.
  EXPECT_EQ(log.Count("ListView.AddItem()：给定索引超出ListView元素数量，被自动裁剪为【3】。"), 1u);

  log.Clear();
  // Removal refuses a bad index where insertion clips it. With four items the valid ones are 0 to
  // 3, so -1 and 4 both fail and leave the list as it is.
  EXPECT_FALSE(list.RemoveItem(-1));
  EXPECT_FALSE(list.RemoveItem(list.ItemCount()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ListView.RemoveListItem()：没有索引为【-1】的元素，移除失败。"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ListView.RemoveListItem()：没有索引为【4】的元素，移除失败。"));

  log.Clear();
  list.RemoveBottom();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
  // Five removals meet three items: three succeed, and the other two each find no index 0 and
  // warn.
  list.RemoveTop(5);
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(log.Count("没有索引为【0】的元素"), 2u) << "one warning per extra attempt";

  ListView& onTop = MakeList({.onTop = true});
  // With NewElementOnTop a plain AddItem inserts at the front, so the later y ends up before x.
  onTop.AddItem(Item("x"));
  onTop.AddItem(Item("y"));
  EXPECT_EQ(Names(onTop), (std::vector<std::string>{"y", "x"}));
  EXPECT_EQ(SiblingNames(onTop), Names(onTop));
}

TEST_F(ListViewTest, WithoutAnimationRemovedItemsLeaveTheirParentAndGoToTheRemoveMethodAtOnce) {
  ListView& list = MakeList();
  engine::SceneObject& a = Item("a");
  engine::SceneObject& b = Item("b");
  list.AddItem(a);
  list.AddItem(b);
  // The animation time is 0, so the hand-over happens inside this call and the checks need no
  // frame in between.
  list.RemoveItem(1);
  EXPECT_EQ(handed, (std::vector<engine::SceneObject*>{&b}));
  EXPECT_EQ(b.parent(), nullptr);
  EXPECT_EQ(list.RemoveAllItems(), 1);
  EXPECT_EQ(handed.back(), &a);

  // No remove method: the item is destroyed.
  list.RemoveMethod = {};
  engine::SceneObject& c = Item("c");
  list.AddItem(c);
  list.RemoveItem(c);
  // No frame runs before this check. A destroyed object is freed at the end of its frame, so c can
  // still be read here.
  EXPECT_TRUE(c.IsDestroyed());
}

TEST_F(ListViewTest, AnItemStretchesInAlongTheAxisOverTheAnimationTime) {
  ListView& list = MakeList({.animationTime = 0.2f});
  // Besides measuring the empty content, this sets the frame time that the first stretch step
  // inside AddItem uses.
  Frames(1, kFrame);
  engine::SceneObject& a = Item("a");
  const float before = ContentLength(list);
  list.AddItem(a);
  EXPECT_EQ(ContentLength(list), before + 110.0f) << "the content takes the full length at once";
  // The first step runs at once with this frame's time.
  EXPECT_FLOAT_EQ(a.GetComponent<engine::UiRect>()->rectSize().y, 25.0f);
  // One step is 0.05 / 0.2 = 0.25, so the height is 100 * 0.25 = 25. Size and scale change
  // together, but only along the axis: the width stays 200 and the x scale 1.
  EXPECT_FLOAT_EQ(a.localScale().y, 0.25f);
  EXPECT_EQ(a.localScale().x, 1.0f);
  EXPECT_EQ(a.GetComponent<engine::UiRect>()->rectSize().x, 200.0f);
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(a.GetComponent<engine::UiRect>()->rectSize().y, 50.0f);
  // With the step inside AddItem this makes five steps, 0.25 s against the 0.2 s needed, so the
  // exact values below also show that the stretch stops at full size.
  Frames(3, kFrame);
  EXPECT_EQ(a.GetComponent<engine::UiRect>()->rectSize().y, 100.0f);
  // The finished scale has 0 in z, not 1.
  EXPECT_EQ(a.localScale(), (engine::Vec3{1.0f, 1.0f, 0.0f}));
}

TEST_F(ListViewTest, AnItemRemovedWhileItStretchesInShrinksFromThereAndLeavesAtFullSize) {
  ListView& list = MakeList({.animationTime = 0.2f});
  Frames(1, kFrame);
  const float empty = ContentLength(list);
  engine::SceneObject& a = Item("a");
  list.AddItem(a);
  Frames(1, kFrame);
  const float partial = a.GetComponent<engine::UiRect>()->rectSize().y;
  // Guards the premise: two steps have run, so the item must still be part-grown when it is
  // removed.
  ASSERT_LT(partial, 100.0f);
  list.RemoveItem(a);
  EXPECT_EQ(ContentLength(list), empty) << "the content gives back the full length";
  Frames(1, kFrame);
  EXPECT_LT(a.GetComponent<engine::UiRect>()->rectSize().y, partial);
  // The content shrinks at once, but RemoveMethod waits until the item's own shrink has ended.
  EXPECT_TRUE(handed.empty());
  // Six frames since the removal make 0.3 s, which outlasts the 0.2 s animation.
  Frames(5, kFrame);
  ASSERT_EQ(handed, (std::vector<engine::SceneObject*>{&a}));
  EXPECT_EQ(a.parent(), nullptr);
  // Size and scale are restored before the hand-over, so whoever receives the item can use it
  // again as it is, as the next step does.
  EXPECT_EQ(a.GetComponent<engine::UiRect>()->rectSize().y, 100.0f);
  EXPECT_EQ(a.localScale(), (engine::Vec3{1.0f, 1.0f, 0.0f}));

  // Taken back, it stretches to its full length again.
  list.AddItem(a);
  Frames(6, kFrame);
  EXPECT_EQ(a.GetComponent<engine::UiRect>()->rectSize().y, 100.0f);

  // With the default remove method the item is destroyed, and freed at the end of its frame.
  list.RemoveMethod = {};
  engine::SceneObject& b = Item("b");
  // This reference turns empty once the object is freed, where a plain pointer would dangle.
  const engine::Ref<engine::SceneObject> gone(b);
  list.AddItem(b);
  Frames(1, kFrame);
  list.RemoveItem(b);
  Frames(6, kFrame);
  EXPECT_FALSE(gone);
  EXPECT_EQ(list.ItemCount(), 1);
}

TEST_F(ListViewTest, LocateToScrollsAlongTheAxisToTheItemShare) {
  ListView& list = MakeList();
  for (const char* name : {"a", "b", "c", "d"}) list.AddItem(Item(name));
  struct Case {
    int index;
    float expected;
  };
  // With four items an index above 0 scrolls to (index + 1) / 4: 1 gives 0.5 and 2 gives 0.75.
  // Index 0 is the exception and gives 0 rather than 0.25. Indices out of range end at 0 or 1.
  for (const Case c : {Case{2, 0.75f}, Case{0, 0.0f}, Case{-3, 0.0f}, Case{4, 1.0f}, Case{1, 0.5f}}) {
    list.LocateTo(c.index);
    EXPECT_FLOAT_EQ(list._scrollRect->normalizedPosition().y, c.expected) << c.index;
  }
  // A float argument is the scroll position itself, not an index, and is cut to 1 here.
  list.LocateTo(1.5f);
  EXPECT_FLOAT_EQ(list._scrollRect->normalizedPosition().y, 1.0f);
}

TEST_F(ListViewTest, SortReordersItemsAndSiblingsAndFindGoesInListOrder) {
  ListView& list = MakeList();
  // c10 is added before b10 but sorts after it, so the searches below can tell list order from the
  // order of adding.
  for (const char* name : {"c10", "a20", "b10", "d30"}) list.AddItem(Item(name));
  list.Sort([](const engine::SceneObject& x, const engine::SceneObject& y) { return x.name() < y.name(); });
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a20", "b10", "c10", "d30"}));
  EXPECT_EQ(SiblingNames(list), Names(list));
  const auto tens = [](const engine::SceneObject& o) { return o.name().ends_with("10"); };
  EXPECT_EQ(list.FindItem(tens)->name(), "b10");
  const std::vector<engine::SceneObject*> found = list.FindItems(tens);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1]->name(), "c10");
  EXPECT_EQ(list.FindItem([](const engine::SceneObject&) { return false; }), nullptr);
}

TEST_F(ListViewTest, TheStackLinesItemsUpFromItsStartEdgeInsideThePadding) {
  struct Case {
    ListView::Layout layout;
    // Expected centres with y growing upwards. The first item lies at x = -200 + 5 + 100 = -95 and
    // y = 150 - 7 - 50 = 93. The second is 100 + 10 = 110 lower in a vertical list, at y = -17,
    // and 200 + 10 = 210 further right in a horizontal one, at x = 115.
    engine::Vec2 first;
    engine::Vec2 second;
  };
  // Content 400 x 300 around its centre; padding left 5, top 7; spacing 10; items 200 x 100 around theirs.
  const Case cases[] = {
      {ListView::Layout::Vertical, {-200.0f + 5.0f + 100.0f, 150.0f - 7.0f - 50.0f}, {-95.0f, 93.0f - 110.0f}},
      {ListView::Layout::Horizontal, {-95.0f, 93.0f}, {-95.0f + 210.0f, 93.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.layout));
    ListView& list = MakeList({.layout = c.layout, .padding = {5, 0, 7, 0}});
    engine::SceneObject& a = Item("a");
    engine::SceneObject& b = Item("b");
    list.AddItem(a);
    list.AddItem(b);
    // Adding items has changed the content's length, so the size is put back to the one the
    // expected numbers assume. Arrange is then called by hand, as no frame runs here.
    list._content->GetComponent<engine::UiRect>()->SetRectSize({400.0f, 300.0f});
    list._content->Arrange();
    EXPECT_EQ(a.localPosition().x, c.first.x);
    EXPECT_EQ(a.localPosition().y, c.first.y);
    EXPECT_EQ(b.localPosition().x, c.second.x);
    EXPECT_EQ(b.localPosition().y, c.second.y);
    list.sceneObject().Destroy();
  }
}

TEST_F(ListViewTest, ATemplateCarriesTheListWithItsSettings) {
  engine::LogCapture log;
  // Both children carry a stack. Row is the horizontal one but comes second and is inactive, so
  // the list has to choose by direction rather than take the first stack, and then switch it on.
  const auto list = engine::Template::Parse(R"({"name": "Strip", "components": [
      {"type": "engine.UiRect", "fields": {"rectSize": [600, 200]}},
      {"type": "engine.ScrollView"},
      {"type": "ListView", "fields": {"_layout": "Horizontal", "_spacing": 8, "AnimationTime": 0,
                                      "_padding": {"left": 4, "right": 6}, "NewElementOnTop": true}}],
    "children": [
      {"name": "Column", "components": [{"type": "StackLayout"}]},
      {"name": "Row", "active": false,
       "components": [{"type": "engine.UiRect"}, {"type": "StackLayout", "fields": {"direction": "Horizontal"}}]}]})",
                                            "UI/Strip");
  ASSERT_NE(list, nullptr);
  ListView& view = *engine::Instantiate(*list).GetComponent<ListView>();
  // The streamed front line is evaluated only when the expectation fails, and then there is at
  // least one line.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  ASSERT_EQ(&view._content->sceneObject(), view.sceneObject().Find("Row"));
  EXPECT_TRUE(view._content->sceneObject().IsActiveSelf());
  EXPECT_EQ(view._content->padding, (LayoutPadding{4, 6, 0, 0}));
  EXPECT_TRUE(view._scrollRect->horizontal());
  Frames(1, kFrame);
  view.AddItem(Item("a"));
  view.AddItem(Item("b"));
  EXPECT_EQ(Names(view), (std::vector<std::string>{"b", "a"}));
  // The empty length is 4 + 6 - 8 = 2 and two items add 2 * 208 = 416, which makes 418.
  EXPECT_EQ(ContentLength(view), 4.0f + 6.0f - 8.0f + 2 * (200.0f + 8.0f));
}
