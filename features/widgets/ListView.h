#pragma once
// A self-contained scrolling list: item objects under a stack layout inside a scroll view on the same
// object. The scrolled content grows and shrinks with the items; items may stretch in and out along the
// list's axis over AnimationTime seconds of scaled time. An item removed while it animates in shrinks
// from where it stands; RemoveMethod always gets an item at its full size, off any parent.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/EnumTable.h"
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollView.h"
#include "features/widgets/StackLayout.h"

namespace engine {
class TemplateFields;
}

class ListView : public engine::Component {
 public:
  TIDEWELL_NESTED_ENUM(Layout, int, Vertical = 0, Horizontal = 1)

  using ItemTest = engine::Delegate<bool(const engine::SceneObject&)>;
  // True when the first item belongs before the second.
  using ItemOrder = engine::Delegate<bool(const engine::SceneObject&, const engine::SceneObject&)>;

  // What becomes of an item that has left the list; empty (or gone with its owner) destroys it.
  engine::Delegate<void(engine::SceneObject&)> RemoveMethod;
  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Ref<StackLayout> _content;
  Layout _layout = Layout::Vertical;
  LayoutPadding _padding;
  float _spacing = 0.0f;
  bool NewElementOnTop = false;
  bool FixedElementLength = true;
  // 0 or less: no animations.
  float AnimationTime = 0.2f;
  // -1 until measured.
  float _itemLenght = -1.0f;
  std::vector<engine::Ref<engine::SceneObject>> _items;

  const LayoutPadding& Padding() const { return _padding; }
  void SetPadding(const LayoutPadding& padding);
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  int ItemCount() const { return static_cast<int>(_items.size()); }

  // A negative index puts the item first (NewElementOnTop) or last; one past the end is clipped.
  void AddItem(engine::SceneObject& item, int index = -1);
  void AddItemToTop(engine::SceneObject& item) { AddItem(item, 0); }
  void AddItemToBottom(engine::SceneObject& item) { AddItem(item, ItemCount()); }

  bool RemoveItem(engine::SceneObject& item);
  bool RemoveItem(int index);
  void RemoveTop(int count = 1);
  void RemoveBottom(int count = 1);
  // Returns how many items there were.
  int RemoveAllItems();

  // 0 <= index < ItemCount is the caller's duty.
  engine::SceneObject* GetItem(int index) const { return _items[static_cast<std::size_t>(index)].Get(); }
  engine::SceneObject* FindItem(const ItemTest& test) const;
  std::vector<engine::SceneObject*> FindItems(const ItemTest& test) const;

  // Scrolls to the item: 0 at or before the first, 1 at or past the end, else (index + 1) / ItemCount.
  void LocateTo(int index);
  // Scrolls along the list's axis to the share, clamped to 0..1.
  void LocateTo(float percent);

  // Sorts the items (not stable) and gives each object the sibling place of its list place.
  void Sort(const ItemOrder& comesBefore);

  // The item's size along the list's axis; its full size while it animates.
  float LengthOf(const engine::SceneObject& item) const;

  void BindFields(engine::TemplateFields& fields);

 protected:
  void OnWake() override;
  void OnFirstFrame() override { CalcContentLength(); }

 private:
  // An item stretching in or out, with the size it has when settled.
  struct Animation {
    engine::Ref<engine::SceneObject> item;
    engine::RoutineHandle routine;
    float fullLength = 0.0f;
    engine::Vec3 fullScale;
  };

  bool vertical() const { return _layout == Layout::Vertical; }
  void InitLayout();
  void CalcContentLength();
  void SetContentLength(float length);
  float ContentLength() const;
  void AdjustContentLength(const engine::SceneObject& item, int sign);
  void FinishRemove(engine::SceneObject& item);
  void HandOver(engine::SceneObject& item);

  float CurrentLength(const engine::SceneObject& item) const;
  void SetLength(engine::SceneObject& item, float length) const;
  // Stops a running animation of the item and gives the item its settled size.
  void Settle(engine::SceneObject& item);
  Animation* AnimationOf(const engine::SceneObject& item);
  const Animation* AnimationOf(const engine::SceneObject& item) const;
  // Drops the item's animation and those of destroyed items.
  void Forget(const engine::SceneObject* item);

  engine::Routine AddAnimation(engine::Ref<engine::SceneObject> item, float fullLength);
  engine::Routine RemoveAnimation(engine::Ref<engine::SceneObject> item, float fullLength, engine::Vec3 fullScale);

  std::vector<Animation> animations_;
};
