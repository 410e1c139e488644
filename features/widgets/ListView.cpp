/*
 * Keeps a list of items under a scrolling stack and matches the content's length to them. OnWake
 * finds the stack, and nothing can be added without one. AddItem and RemoveItem change _items at
 * once, correct the content length by one step, and then let a routine grow or shrink the item if
 * AnimationTime is above zero and the list is active. animations_ holds the full size of each
 * moving item, so length sums and interruptions do not rely on a half-animated size. Removed items
 * end in HandOver.
 */
#include "features/widgets/ListView.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/UiRect.h"

namespace {
const engine::ComponentRegistrar<ListView> registerListView;
}  // namespace

void ListView::BindFields(engine::TemplateFields& fields) {
  fields("_layout", _layout);
  fields("_padding", _padding);
  fields("_spacing", _spacing);
  fields("NewElementOnTop", NewElementOnTop);
  fields("FixedElementLength", FixedElementLength);
  fields("AnimationTime", AnimationTime);
}

void ListView::OnWake() {
  InitLayout();
  if (StackLayout* group = _content.Get()) {
    group->padding = _padding;
    group->spacing = _spacing;
  }
}

void ListView::InitLayout() {
  _scrollRect = GetComponent<engine::ScrollView>();
  const StackLayout::Direction wanted = vertical() ? StackLayout::Direction::Vertical : StackLayout::Direction::Horizontal;
  _content.Reset();
  // The first stack in the wanted direction that is not on the list's own object becomes the
  // content; stacks in the other direction are passed over.
  for (StackLayout* group : sceneObject().FindComponentsBelow<StackLayout>(true)) {
    if (&group->sceneObject() != &sceneObject() && group->direction == wanted) {
      _content = group;
      break;
    }
  }
  if (!_content) {
    engine::Log::Error("ListView " + name() + ": no " + engine::EnumName(wanted) + " StackLayout below it");
    return;
  }
  engine::SceneObject& content = _content->sceneObject();
  engine::UiRect* rect = content.GetComponent<engine::UiRect>();
  if (!rect) rect = &content.AddComponent<engine::UiRect>();
  if (engine::ScrollView* scroll = _scrollRect.Get()) {
    scroll->SetHorizontal(!vertical());
    scroll->SetVertical(vertical());
    scroll->SetContent(rect);
  } else {
    engine::Log::Error("ListView " + name() + ": no ScrollView on its object");
  }
  content.SetActive(true);
}

void ListView::SetPadding(const LayoutPadding& padding) {
  _padding = padding;
  if (StackLayout* group = _content.Get()) group->padding = padding;
  CalcContentLength();
}

void ListView::SetSpacing(float spacing) {
  _spacing = spacing;
  if (StackLayout* group = _content.Get()) group->spacing = spacing;
  CalcContentLength();
}

float ListView::CurrentLength(const engine::SceneObject& item) const {
  const engine::UiRect* rect = item.GetComponent<engine::UiRect>();
  if (!rect) return 0.0f;
  return vertical() ? rect->rectSize().y : rect->rectSize().x;
}

// An item being animated counts with its full length, so a sum taken midway does not come out
// short.
float ListView::LengthOf(const engine::SceneObject& item) const {
  const Animation* running = AnimationOf(item);
  return running ? running->fullLength : CurrentLength(item);
}

void ListView::SetLength(engine::SceneObject& item, float length) const {
  engine::UiRect* rect = item.GetComponent<engine::UiRect>();
  if (!rect) return;
  engine::Vec2 size = rect->rectSize();
  (vertical() ? size.y : size.x) = length;
  rect->SetRectSize(size);
}

float ListView::ContentLength() const {
  const StackLayout* group = _content.Get();
  return group ? CurrentLength(group->sceneObject()) : 0.0f;
}

void ListView::SetContentLength(float length) {
  StackLayout* group = _content.Get();
  if (!group) return;
  engine::UiRect* rect = group->GetComponent<engine::UiRect>();
  if (!rect) return;
  engine::Vec2 size = rect->rectSize();
  (vertical() ? size.y : size.x) = length;
  if (engine::ScrollView* scroll = _scrollRect.Get(); scroll && scroll->content() == rect) {
    scroll->SetContentSize(size);
  } else {
    rect->SetRectSize(size);
  }
}

void ListView::CalcContentLength() {
  const StackLayout* group = _content.Get();
  if (!group) return;
  const engine::SceneObject& content = group->sceneObject();
  float sum = 0.0f;
  for (std::size_t i = 0; i < content.childCount(); ++i) sum += LengthOf(content.GetChild(i));
  const float padding = vertical() ? static_cast<float>(_padding.top + _padding.bottom)
                                   : static_cast<float>(_padding.left + _padding.right);
  // Three items of 100 with spacing 10 and padding 5 + 5 give 10 * 2 + 300 + 10 = 330. With no
  // items the spacing term is -10, which the first AdjustContentLength cancels, as it adds a
  // length plus one spacing.
  SetContentLength(_spacing * (static_cast<float>(content.childCount()) - 1.0f) + sum + padding);
}

void ListView::AdjustContentLength(const engine::SceneObject& item, int sign) {
  // With FixedElementLength a length once measured is reused for later items, so items of
  // differing lengths need it off. Otherwise each one is measured.
  if (!FixedElementLength || _itemLenght < 0.0f) _itemLenght = LengthOf(item);
  const float step = (sign < 0 ? -1.0f : 1.0f) * (_itemLenght + _spacing);
  SetContentLength(ContentLength() + step);
}

void ListView::AddItem(engine::SceneObject& item, int index) {
  StackLayout* group = _content.Get();
  if (!group) {
    engine::Log::Error("ListView " + name() + ": no content to add " + item.name() + " to");
    return;
  }
  // An item still in an animation has its routine stopped and its full size restored first;
  // otherwise two routines would size it, and the full length read below could be a partial one.
  Settle(item);
  item.SetParent(&group->sceneObject(), false);
  if (index < 0) {
    if (NewElementOnTop) {
      _items.insert(_items.begin(), item);
      item.MoveToFirst();
    } else {
      _items.emplace_back(item);
      item.MoveToLast();
    }
  } else {
    if (index > ItemCount()) {
      index = ItemCount();
      engine::Log::Warning(engine::Culture::Format("ListView.AddItem()：给定索引超出ListView元素数量，被自动裁剪为【{0}】。", index));
    }
    _items.insert(_items.begin() + index, item);
    item.SetIndexInParent(static_cast<std::size_t>(index));
  }
  AdjustContentLength(item, 1);
  if (AnimationTime > 0.0f && sceneObject().IsActiveInTree()) {
    const float full = CurrentLength(item);
    // The entry exists before the routine starts, so Forget finds it even if the routine ends at
    // once. It is looked up again afterwards instead of held by pointer, as the vector may have
    // changed.
    animations_.push_back({item, {}, full, {1.0f, 1.0f, 0.0f}});
    const engine::RoutineHandle routine = StartRoutine(AddAnimation(item, full));
    if (Animation* running = AnimationOf(item)) running->routine = routine;
  }
}

bool ListView::RemoveItem(engine::SceneObject& item) {
  const auto found = std::find(_items.begin(), _items.end(), engine::Ref<engine::SceneObject>(item));
  if (found == _items.end()) return false;
  return RemoveItem(static_cast<int>(found - _items.begin()));
}

bool ListView::RemoveItem(int index) {
  if (index < 0 || index >= ItemCount()) {
    engine::Log::Warning(engine::Culture::Format("ListView.RemoveListItem()：没有索引为【{0}】的元素，移除失败。", index));
    return false;
  }
  const engine::Ref<engine::SceneObject> ref = _items[static_cast<std::size_t>(index)];
  _items.erase(_items.begin() + index);
  engine::SceneObject* item = ref.Get();
  // An item destroyed by someone else has nothing left to hand over.
  if (!item) return true;
  // Taken off at the full length before the removal animation starts, so the content has its final
  // size while the item still shrinks.
  AdjustContentLength(*item, -1);
  FinishRemove(*item);
  return true;
}

void ListView::RemoveTop(int count) {
  // Removing the front shifts the rest down, so index 0 is the next item each time. A count beyond
  // the list's size only logs warnings.
  for (int i = 0; i < count; ++i) RemoveItem(0);
}

void ListView::RemoveBottom(int count) {
  for (int i = 0; i < count; ++i) RemoveItem(ItemCount() - 1);
}

int ListView::RemoveAllItems() {
  const int count = ItemCount();
  // From the end, so the indexes still to come do not shift.
  for (int i = count - 1; i >= 0; --i) RemoveItem(i);
  return count;
}

// The item is already out of _items here but remains a child of the content until its animation
// ends. Without an animation it is settled, detached and handed over at once.
void ListView::FinishRemove(engine::SceneObject& item) {
  if (AnimationTime > 0.0f && sceneObject().IsActiveInTree()) {
    // A running add animation stops where it stands; the item shrinks from there.
    float fullLength = CurrentLength(item);
    engine::Vec3 fullScale = item.localScale();
    if (Animation* running = AnimationOf(item)) {
      StopRoutine(running->routine);
      // The full size is read from the entry, since the item itself may be half-grown, and before
      // Forget erases that entry.
      fullLength = running->fullLength;
      fullScale = running->fullScale;
      Forget(&item);
    }
    animations_.push_back({item, {}, fullLength, fullScale});
    const engine::RoutineHandle routine = StartRoutine(RemoveAnimation(item, fullLength, fullScale));
    if (Animation* running = AnimationOf(item)) running->routine = routine;
    return;
  }
  Settle(item);
  item.SetParent(nullptr);
  HandOver(item);
}

// With RemoveMethod set, what becomes of the detached item is up to that callback.
void ListView::HandOver(engine::SceneObject& item) {
  if (RemoveMethod) {
    RemoveMethod(item);
  } else {
    item.Destroy();
  }
}

ListView::Animation* ListView::AnimationOf(const engine::SceneObject& item) {
  for (Animation& running : animations_) {
    if (running.item.Get() == &item) return &running;
  }
  return nullptr;
}

const ListView::Animation* ListView::AnimationOf(const engine::SceneObject& item) const {
  return const_cast<ListView*>(this)->AnimationOf(item);
}

// Entries of destroyed items go along with the given one, so null clears just those.
void ListView::Forget(const engine::SceneObject* item) {
  std::erase_if(animations_, [item](const Animation& a) { return !a.item || a.item.Get() == item; });
}

void ListView::Settle(engine::SceneObject& item) {
  Animation* running = AnimationOf(item);
  if (!running) return;
  // A copy, since Forget erases the entry before its sizes are used.
  const Animation settled = *running;
  StopRoutine(settled.routine);
  Forget(&item);
  SetLength(item, settled.fullLength);
  item.SetLocalScale(settled.fullScale);
}

engine::Routine ListView::AddAnimation(engine::Ref<engine::SceneObject> item, float fullLength) {
  SetLength(*item, 0.0f);
  const bool alongX = !vertical();
  item->SetLocalScale({alongX ? 0.0f : 1.0f, alongX ? 1.0f : 0.0f, 0.0f});
  float elapsed = 0.0f;
  while (elapsed < AnimationTime) {
    elapsed += engine::Time::frameDelta();
    const float t = elapsed / AnimationTime;
    item->SetLocalScale({alongX ? t : 1.0f, alongX ? 1.0f : t, 0.0f});
    SetLength(*item, t * fullLength);
    co_await engine::NextFrame{};
    // The item may have been destroyed while the routine waited, so the reference is tested before
    // it is used again.
    if (!item) {
      Forget(nullptr);
      co_return;
    }
  }
  // A step need not land on AnimationTime exactly: with 0.25 seconds and steps of 0.1, t is 0.4,
  // 0.8 and 1.2. The end values are therefore set outright.
  item->SetLocalScale({1.0f, 1.0f, 0.0f});
  SetLength(*item, fullLength);
  Forget(item.Get());
}

engine::Routine ListView::RemoveAnimation(engine::Ref<engine::SceneObject> item, float fullLength,
                                          engine::Vec3 fullScale) {
  // The length shrinks from what the item has now, which is less than full when its growth was cut
  // short; fullLength and fullScale are kept for the end.
  const float startLength = CurrentLength(*item);
  const engine::Vec3 startScale = item->localScale();
  const bool alongX = !vertical();
  float elapsed = 0.0f;
  while (elapsed < AnimationTime) {
    elapsed += engine::Time::frameDelta();
    const float f = 1.0f - elapsed / AnimationTime;
    item->SetLocalScale({alongX ? f : startScale.x, alongX ? startScale.y : f, 0.0f});
    SetLength(*item, f * startLength);
    co_await engine::NextFrame{};
    if (!item) {
      Forget(nullptr);
      co_return;
    }
  }
  engine::SceneObject& removed = *item;
  // The entry goes before the item is handed over, so an AddItem from within RemoveMethod finds no
  // animation to settle.
  Forget(&removed);
  removed.SetParent(nullptr);
  // Whoever takes the item may show it again: it leaves at its full size.
  SetLength(removed, fullLength);
  removed.SetLocalScale(fullScale);
  HandOver(removed);
}

engine::SceneObject* ListView::FindItem(const ItemTest& test) const {
  for (const engine::Ref<engine::SceneObject>& ref : _items) {
    if (engine::SceneObject* item = ref.Get(); item && test(*item)) return item;
  }
  return nullptr;
}

std::vector<engine::SceneObject*> ListView::FindItems(const ItemTest& test) const {
  std::vector<engine::SceneObject*> found;
  for (const engine::Ref<engine::SceneObject>& ref : _items) {
    if (engine::SceneObject* item = ref.Get(); item && test(*item)) found.push_back(item);
  }
  return found;
}

void ListView::LocateTo(int index) {
  const int count = ItemCount();
  float percent = 0.0f;
  if (index <= 0) {
    percent = 0.0f;
  } else if (index >= count) {
    percent = 1.0f;
  } else {
    // With 10 items, index 4 gives 5 / 10 = 0.5 and index 9 gives 1.
    percent = static_cast<float>(index + 1) / static_cast<float>(count);
  }
  LocateTo(percent);
}

void ListView::LocateTo(float percent) {
  engine::ScrollView* scroll = _scrollRect.Get();
  if (!scroll) return;
  percent = std::clamp(percent, 0.0f, 1.0f);
  engine::Vec2 position = scroll->normalizedPosition();
  (vertical() ? position.y : position.x) = percent;
  scroll->SetNormalizedPosition(position);
}

void ListView::Sort(const ItemOrder& comesBefore) {
  // comesBefore has to be a strict order, false for equal items, as std::sort requires. Equal
  // items may change places.
  std::sort(_items.begin(), _items.end(),
            [&comesBefore](const engine::Ref<engine::SceneObject>& a, const engine::Ref<engine::SceneObject>& b) {
              const engine::SceneObject* x = a.Get();
              const engine::SceneObject* y = b.Get();
              // Items destroyed elsewhere go last.
              if (!x || !y) return x != nullptr && y == nullptr;
              return comesBefore(*x, *y);
            });
  // The children are put in order from the front, so an index once set is not disturbed by the
  // later moves.
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (engine::SceneObject* item = _items[i].Get()) item->SetIndexInParent(i);
  }
}
