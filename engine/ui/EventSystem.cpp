/*
 * Turns one pointer sample at a time into enter, exit, press, release, click and drag calls on
 * scene objects. Process casts a ray to find the topmost widget, updates the shared pointer state,
 * and then runs the press, release or drag step. Each step looks up the hierarchy for the nearest
 * object that has a fitting handler, so a child's hit can serve its parent. The press step decides
 * who gets the later release and drag, and those steps rely on what it stored. Selection lives in
 * the same state and is what Submit acts on.
 */
#include "engine/ui/EventSystem.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// What must outlast one sample. The objects are held as Ref, since a widget may be destroyed
// between a press and its release.
struct PointerState {
  PointerEventData data;
  Ref<SceneObject> enter;
  Ref<SceneObject> press;
  Ref<SceneObject> rawPress;
  Ref<SceneObject> drag;
  Ref<SceneObject> lastPress;
  Ref<SceneObject> selected;
  // Set by a press and withdrawn when a drag takes that press over, which is how a drag suppresses
  // the click.
  bool eligibleForClick = false;
  float dragThreshold = EventSystem::kDefaultDragThreshold;
  // Reused by every raycast, so routing allocates nothing in the steady state.
  std::vector<Canvas*> canvases;
};

PointerState& State() {
  static PointerState state;
  return state;
}

// Walks the widgets of one canvas from the topmost down: later children first, a subtree before its root.
class HitWalk {
 public:
  // With a null list the walk stops at the first hit; with a list it goes on and gathers the rest.
  HitWalk(Vector2 point, const std::vector<Canvas*>& canvases, std::vector<SceneObject*>* all)
      : point_(point), canvases_(canvases), all_(all) {}

  SceneObject* first() const { return first_; }

  // True once the first hit is found and only that one is wanted.
  bool WalkCanvas(const Canvas& canvas) {
    const SceneObject& object = canvas.sceneObject();
    const Vector3 world{point_.x, point_.y, object.position().z};
    // Walk undoes each node's own transform, the canvas's included, so it must start in the space
    // of the canvas's parent.
    const Vector3 inParent = object.parent() ? object.parent()->InverseTransformPoint(world) : world;
    return Walk(object, inParent);
  }

 private:
  // A nested canvas gets its own turn in sorting order, so the walk of the outer one must leave it
  // out or its widgets would be met twice.
  bool IsOtherCanvas(const SceneObject& object) const {
    for (const Canvas* canvas : canvases_) {
      if (&canvas->sceneObject() == &object) return true;
    }
    return false;
  }

  // Returns true to end the whole walk, not merely to report a hit: while gathering, a hit is
  // stored and the result is still false.
  bool Walk(const SceneObject& node, Vector3 inParent) {
    if (!node.activeSelf() || node.IsDestroyed()) return false;
    Vector3 local = inParent - node.localPosition();
    const Quaternion rotation = node.localRotation();
    if (!(rotation == Quaternion::Identity())) local = rotation.Inverse() * local;
    const Vector3 scale = node.localScale();
    // A flattened subtree (a window scaled to 0) cannot be hit.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Offset, rotation and scale are undone in that order. Without rotation, x = 110 under a node
    // at 100 with scale 2 becomes 5.
    local.x /= scale.x;
    local.y /= scale.y;
    // Later siblings are drawn on top, so counting down meets them first; the node's own graphic
    // waits until its children have missed.
    for (std::size_t i = node.childCount(); i-- > 0;) {
      const SceneObject& child = node.GetChild(i);
      if (IsOtherCanvas(child)) continue;
      if (Walk(child, local)) return true;
    }
    Graphic* graphic = node.GetComponent<Graphic>();
    if (!graphic || !graphic->enabled() || !graphic->raycastTarget()) return false;
    if (!graphic->rectTransform().rect().Contains({local.x, local.y})) return false;
    // Left until the rectangle matches, because this check climbs the ancestors.
    if (!CanvasGroup::AllowsRaycasts(node)) return false;
    SceneObject& hit = graphic->sceneObject();
    if (!first_) first_ = &hit;
    if (!all_) return true;
    all_->push_back(&hit);
    return false;
  }

  Vector2 point_;
  const std::vector<Canvas*>& canvases_;
  std::vector<SceneObject*>* all_;
  SceneObject* first_ = nullptr;
};

SceneObject* RunRaycast(Vector2 point, std::vector<SceneObject*>* all) {
  PointerState& state = State();
  Canvas::Topmost(state.canvases);
  HitWalk walk(point, state.canvases, all);
  for (const Canvas* canvas : state.canvases) {
    if (walk.WalkCanvas(*canvas)) break;
  }
  return walk.first();
}

// A handler interface is not itself a component, so the cast crosses to the component side of the
// same object to read its state.
template <typename H>
bool HasHandler(const SceneObject& object) {
  for (H* handler : object.GetComponents<H>()) {
    const auto* component = dynamic_cast<const Component*>(handler);
    if (component && component->IsActiveAndEnabled()) return true;
  }
  return false;
}

// Runs `call` on every active, enabled handler of the object; false when it has none.
template <typename H, typename F>
bool Execute(SceneObject* object, F&& call) {
  if (!object) return false;
  bool handled = false;
  for (H* handler : object->GetComponents<H>()) {
    const auto* component = dynamic_cast<const Component*>(handler);
    if (!component || !component->IsActiveAndEnabled()) continue;
    call(*handler);
    handled = true;
  }
  return handled;
}

// The nearest object upward, starting with the given one, that has an active handler. This lets a
// press on a button's label reach the button; null in gives null out.
template <typename H>
SceneObject* HandlerObject(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent()) {
    if (HasHandler<H>(*o)) return o;
  }
  return nullptr;
}

void HandleEnterExit(SceneObject* entered) {
  PointerState& state = State();
  SceneObject* old = state.enter.Get();
  if (old == entered) return;
  const PointerEventData& data = state.data;
  // Objects above both stay entered.
  SceneObject* common = nullptr;
  if (old && entered) {
    for (SceneObject* o = entered; o && !common; o = o->parent()) {
      if (old->IsChildOf(*o)) common = o;
    }
  }
  // Exits run from the innermost object outward and stop below the shared ancestor. Moving from
  // panel/a to panel/b exits a and enters b, while panel hears nothing.
  for (SceneObject* o = old; o && o != common; o = o->parent()) {
    Execute<IPointerExitHandler>(o, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  state.enter = entered;
  for (SceneObject* o = entered; o && o != common; o = o->parent()) {
    Execute<IPointerEnterHandler>(o, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void Press(SceneObject* hit) {
  PointerState& state = State();
  PointerEventData& data = state.data;
  data.pressPosition = data.position;
  data.delta = {};
  data.dragging = false;
  state.eligibleForClick = true;
  HandleEnterExit(hit);
  // A press on empty space, or on a widget without a submit handler above it, clears the
  // selection.
  state.selected = HandlerObject<ISubmitHandler>(hit);
  SceneObject* pressed = HandlerObject<IPointerDownHandler>(hit);
  if (pressed) {
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    Execute<IPointerDownHandler>(pressed, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
  } else {
    // With no press handler in reach, the click handler's object owns the press; otherwise a
    // widget that only listens for clicks could not match at release.
    pressed = HandlerObject<IPointerClickHandler>(hit);
  }
  const double now = Time::unscaledTime();
  // Must be read before lastPress and clickTime are overwritten below. Three quick presses on one
  // object count 1, 2, 3; a slow one or another object starts again at 1.
  const bool again = pressed && pressed == state.lastPress.Get() && now - data.clickTime < EventSystem::kClickInterval;
  data.clickCount = again ? data.clickCount + 1 : 1;
  data.clickTime = now;
  state.lastPress = pressed;
  state.press = pressed;
  state.rawPress = hit;
  // Fixed at the press, so the drag stays with this object even after the pointer has left it.
  state.drag = HandlerObject<IDragHandler>(hit);
}

void Drag() {
  PointerState& state = State();
  PointerEventData& data = state.data;
  SceneObject* dragged = state.drag.Get();
  if (!dragged || (data.delta.x == 0.0f && data.delta.y == 0.0f)) return;
  // Distance from the press position, not from the last sample: with a threshold of 10, an offset
  // of (6, 8) just starts the drag. Once started, smaller moves count too.
  if (!data.dragging && (data.position - data.pressPosition).Magnitude() >= state.dragThreshold) {
    data.dragging = true;
    // A drag takes the press over from a different widget: that one hears the release now, and no click.
    SceneObject* pressed = state.press.Get();
    if (pressed && pressed != dragged) {
      data.pointerPress = pressed;
      Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
      state.eligibleForClick = false;
      // With the press forgotten, the later Release finds nobody to notify and the widget hears
      // only one release.
      state.press.Reset();
      state.rawPress.Reset();
    }
  }
  if (data.dragging) Execute<IDragHandler>(dragged, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void Release(SceneObject* hit) {
  PointerState& state = State();
  PointerEventData& data = state.data;
  SceneObject* pressed = state.press.Get();
  data.pointerPress = pressed;
  data.rawPointerPress = state.rawPress.Get();
  Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
  SceneObject* clicked = HandlerObject<IPointerClickHandler>(hit);
  // The object that took the press must also be the nearest click handler under the release;
  // sliding off before letting go gives no click.
  if (pressed && pressed == clicked && state.eligibleForClick) {
    Execute<IPointerClickHandler>(clicked, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  state.eligibleForClick = false;
  state.press.Reset();
  state.rawPress.Reset();
  state.drag.Reset();
  data.dragging = false;
  // Hover lasts only as long as the press, so letting go exits whatever was entered.
  HandleEnterExit(nullptr);
}

}  // namespace

SceneObject* EventSystem::Raycast(Vector2 screenPoint) { return RunRaycast(screenPoint, nullptr); }

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<SceneObject*>& hits) {
  hits.clear();
  RunRaycast(screenPoint, &hits);
}

void EventSystem::Process(const PointerFrame& frame) {
  if (!frame.down && !frame.held && !frame.up) return;
  PointerState& state = State();
  PointerEventData& data = state.data;
  SceneObject* hit = Raycast(frame.position);
  // Needs the old position, so it comes before the position is replaced.
  data.delta = frame.position - data.position;
  data.position = frame.position;
  data.pointerCurrentRaycast = hit;
  if (frame.down) Press(hit);
  // Down and up may share one sample, as in Tap: the press runs first, then the release, and the
  // drag step is skipped.
  if (frame.up) {
    Release(hit);
    return;
  }
  HandleEnterExit(hit);
  Drag();
}

void EventSystem::Tap(Vector2 screenPoint) { Process({screenPoint, true, false, true}); }

bool EventSystem::TapObject(const SceneObject& object) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) {
    Log::Error("Tap: '" + object.name() + "' has no RectTransform");
    return false;
  }
  const Vector2 point = rect->ScreenCenter();
  // Looked up before the tap, since a handler may change what lies at this point. The tap goes
  // ahead even if another widget covers the object; the result then tells the caller so.
  const SceneObject* hit = Raycast(point);
  Tap(point);
  return hit && hit->IsChildOf(object);
}

SceneObject* EventSystem::currentSelected() { return State().selected.Get(); }

void EventSystem::SetSelected(SceneObject* object) { State().selected = object; }

void EventSystem::Submit() {
  Execute<ISubmitHandler>(State().selected.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

float EventSystem::dragThreshold() { return State().dragThreshold; }

void EventSystem::SetDragThreshold(float pixels) { State().dragThreshold = pixels; }

// Also restores the default drag threshold and drops the selection.
void EventSystem::Reset() { State() = PointerState{}; }

}  // namespace engine
