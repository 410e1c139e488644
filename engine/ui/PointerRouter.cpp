/*
 * Routes pointer samples to the widgets under them as enter, exit, press, release, click and drag
 * calls. Process finds the topmost hit, refreshes the shared state, and runs the press, release or
 * drag step, each of which climbs to the nearest object with a fitting target. Hit testing starts
 * from the list of active graphics, not from the scene tree: each graphic is tied to its canvas,
 * tested in its own local space, and the survivors are compared by drawing order. The press step
 * stores the objects that the later drag and release steps use, so a sample with down must come
 * first.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTargets.h"

namespace engine {
namespace {

// A graphic under the point, with what is needed to order it: canvases compare by rank, and only
// equal ranks need a look at the hierarchy.
struct Hit {
  SceneObject* object;
  std::size_t canvasRank;  // 0 for the topmost canvas
};

struct PointerState {
  PointerEvent data;
  Ref<SceneObject> enter;
  Ref<SceneObject> press;
  Ref<SceneObject> rawPress;
  Ref<SceneObject> drag;
  Ref<SceneObject> lastPress;
  Ref<SceneObject> selected;
  bool eligibleForClick = false;
  float dragThreshold = PointerRouter::kDefaultDragThreshold;
  // Reused by every raycast, so routing allocates nothing in the steady state.
  std::vector<Canvas*> canvases;
  // These two run parallel to canvases: the same index gives a canvas's point and whether the
  // point exists.
  std::vector<Vec3> canvasPoints;
  std::vector<bool> canvasMet;
  // The frame whose press landed on a widget, and the widget's layer.
  std::int64_t pressedUIFrame = -1;
  int pressedUILayer = 0;
  std::vector<Hit> hits;
};

PointerState& State() {
  static PointerState state;
  return state;
}

// Limits the climb from a graphic to its canvas, counting both. A graphic whose canvas lies beyond
// 64 objects finds no rank and is not hit.
constexpr std::size_t kMaxDepth = 64;

// The object's ancestors, itself first, up to the common ancestor's child on its side.
void Ancestors(SceneObject* object, std::vector<SceneObject*>& out) {
  out.clear();
  for (SceneObject* o = object; o; o = o->parent()) out.push_back(o);
}

// Whether a is drawn over b: a child over its parent, a later sibling's subtree over an earlier one's.
bool DrawnAbove(SceneObject* a, SceneObject* b) {
  // Nothing is above itself; std::sort needs such a strict order.
  if (a == b) return false;
  if (a->IsChildOf(*b)) return true;
  if (b->IsChildOf(*a)) return false;
  // Kept between calls, so sorting many hits does not allocate for each comparison.
  static std::vector<SceneObject*> upA, upB;
  Ancestors(a, upA);
  Ancestors(b, upB);
  // Walk down from the roots while the paths agree.
  std::size_t i = upA.size(), j = upB.size();
  while (i > 0 && j > 0 && upA[i - 1] == upB[j - 1]) {
    --i;
    --j;
  }
  // Neither object contains the other here, so both indices are still above 0 and name the
  // siblings where the paths part. For root/a/x and root/b/y that compares a with b.
  return upA[i - 1]->IndexInParent() > upB[j - 1]->IndexInParent();
}

bool Above(const Hit& a, const Hit& b) {
  if (a.canvasRank != b.canvasRank) return a.canvasRank < b.canvasRank;
  return DrawnAbove(a.object, b.object);
}

// The point in the object's local space, or none when a level on the way is flattened to nothing.
bool ToLocal(const SceneObject& node, Vec3& point) {
  // Undoes offset, rotation and scale in that order, changing the point in place. With no
  // rotation, x = 130 under a node at 100 with scale 3 becomes 10. A zero scale is refused before
  // it can be divided by.
  point = point - node.localPosition();
  const Quat rotation = node.localRotation();
  if (!(rotation == Quat::Identity())) point = rotation.Inverse() * point;
  const Vec3 scale = node.localScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  point.x /= scale.x;
  point.y /= scale.y;
  return true;
}

// Every hittable graphic under the point, unordered.
void CollectHits(Vec2 screenPoint, std::vector<Hit>& hits) {
  PointerState& state = State();
  hits.clear();
  Canvas::Topmost(state.canvases);
  // The point in the space of each canvas's parent.
  state.canvasPoints.clear();
  state.canvasMet.clear();
  for (const Canvas* canvas : state.canvases) {
    const SceneObject& object = canvas->sceneObject();
    Vec3 world;
    // A canvas the ray misses still gets an entry in both lists, or the later indices would no
    // longer match the canvases.
    state.canvasMet.push_back(canvas->ScreenPointToWorld(screenPoint, world));
    state.canvasPoints.push_back(object.parent() ? object.parent()->WorldToLocal(world) : world);
  }
  std::array<const SceneObject*, kMaxDepth> chain{};
  for (const Ref<Graphic>& ref : Graphic::Enabled()) {
    Graphic* graphic = ref.Get();
    if (!graphic || !graphic->pointerTarget()) continue;
    // Up to the nearest canvas; only the graphics of enabled canvases can be hit.
    std::size_t depth = 0;
    std::size_t rank = state.canvases.size();
    // Records the path on the way up, from the graphic to its canvas, for the conversion below.
    for (const SceneObject* o = &graphic->sceneObject(); o && depth < kMaxDepth; o = o->parent()) {
      chain[depth++] = o;
      for (std::size_t c = 0; c < state.canvases.size() && rank == state.canvases.size(); ++c) {
        if (&state.canvases[c]->sceneObject() == o) rank = c;
      }
      if (rank < state.canvases.size()) break;
    }
    // No enabled canvas above, or one the screen point does not meet.
    if (rank == state.canvases.size() || !state.canvasMet[rank]) continue;
    Vec3 point = state.canvasPoints[rank];
    bool flattened = false;
    // Transforms apply from the outside in, so the path is read backwards: with graphic, panel,
    // canvas stored at 0, 1, 2 the order is 2, 1, 0. The stored point is in the canvas's parent
    // space, so the canvas's own transform is undone too.
    for (std::size_t level = depth; level-- > 0 && !flattened;) flattened = !ToLocal(*chain[level], point);
    if (flattened || !graphic->uiRect().rect().Contains({point.x, point.y})) continue;
    // Asked last, as it climbs to the root and most of the work is saved when the rectangle
    // already missed.
    if (!FadeGroup::AllowsPointer(graphic->sceneObject())) continue;
    hits.push_back({&graphic->sceneObject(), rank});
  }
}

SceneObject* RunCastRay(Vec2 point, std::vector<SceneObject*>* all) {
  std::vector<Hit>& hits = State().hits;
  CollectHits(point, hits);
  if (hits.empty()) return nullptr;
  // Only a caller who wants the whole list pays for sorting; the single topmost hit comes from one
  // pass below.
  if (all) {
    std::sort(hits.begin(), hits.end(), Above);
    for (const Hit& hit : hits) all->push_back(hit.object);
    return hits.front().object;
  }
  const Hit* top = &hits.front();
  for (const Hit& hit : hits) {
    if (Above(hit, *top)) top = &hit;
  }
  return top->object;
}

// The target interfaces are separate from Component, so the cast crosses over within the same
// object to learn whether it is active and enabled.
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

// Climbs from the given object, itself included, to the first with a live target; null when there
// is none. An icon inside a button thus leads to the button.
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
  const PointerEvent& data = state.data;
  // Objects above both stay entered.
  SceneObject* common = nullptr;
  if (old && entered) {
    for (SceneObject* o = entered; o && !common; o = o->parent()) {
      if (old->IsChildOf(*o)) common = o;
    }
  }
  // Inner objects hear the exit before outer ones, up to but not including the shared ancestor, so
  // moving between two children of a panel does not exit the panel.
  for (SceneObject* o = old; o && o != common; o = o->parent()) {
    Execute<ExitTarget>(o, [&data](ExitTarget& h) { h.OnExited(data); });
  }
  // Stored after the exits and before the entries, so code called from an entry already finds the
  // new object recorded.
  state.enter = entered;
  for (SceneObject* o = entered; o && o != common; o = o->parent()) {
    Execute<EnterTarget>(o, [&data](EnterTarget& h) { h.OnEntered(data); });
  }
}

void Press(SceneObject* hit) {
  PointerState& state = State();
  PointerEvent& data = state.data;
  data.pressPosition = data.position;
  data.delta = {};
  data.dragging = false;
  state.eligibleForClick = true;
  HandleEnterExit(hit);
  // Pressing where no submit target is in reach leaves nothing selected.
  state.selected = HandlerObject<SubmitTarget>(hit);
  SceneObject* pressed = HandlerObject<PressTarget>(hit);
  if (pressed) {
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    Execute<PressTarget>(pressed, [&data](PressTarget& h) { h.OnPressed(data); });
  } else {
    // Lets a widget with only a click target own the press, which Release requires before it will
    // send a click.
    pressed = HandlerObject<ClickTarget>(hit);
  }
  const double now = Time::realElapsed();
  // Compares with the previous press, so it must precede the updates below. A second quick press
  // on the same object makes the count 2; a press on nothing gives 1.
  const bool again = pressed && pressed == state.lastPress.Get() && now - data.clickTime < PointerRouter::kClickInterval;
  data.clickCount = again ? data.clickCount + 1 : 1;
  data.clickTime = now;
  state.lastPress = pressed;
  state.press = pressed;
  state.rawPress = hit;
  // Chosen once, at the press; later samples drag this object wherever the pointer goes.
  state.drag = HandlerObject<DragTarget>(hit);
}

void Drag() {
  PointerState& state = State();
  PointerEvent& data = state.data;
  SceneObject* dragged = state.drag.Get();
  if (!dragged || (data.delta.x == 0.0f && data.delta.y == 0.0f)) return;
  // Measured from where the press began, so slow movement adds up: steps of 3 pixels pass a
  // threshold of 8 on the third.
  if (!data.dragging && (data.position - data.pressPosition).Magnitude() >= state.dragThreshold) {
    data.dragging = true;
    // A drag takes the press over from a different widget: that one hears the release now, and no click.
    SceneObject* pressed = state.press.Get();
    if (pressed && pressed != dragged) {
      data.pointerPress = pressed;
      Execute<ReleaseTarget>(pressed, [&data](ReleaseTarget& h) { h.OnReleased(data); });
      // Without this and the resets, the end of the drag would send the old widget a second
      // release and perhaps a click.
      state.eligibleForClick = false;
      state.press.Reset();
      state.rawPress.Reset();
    }
  }
  if (data.dragging) Execute<DragTarget>(dragged, [&data](DragTarget& h) { h.OnDragged(data); });
}

void Release(SceneObject* hit) {
  PointerState& state = State();
  PointerEvent& data = state.data;
  SceneObject* pressed = state.press.Get();
  data.pointerPress = pressed;
  data.rawPointerPress = state.rawPress.Get();
  // The release goes to the object that took the press, even when the pointer is now elsewhere.
  Execute<ReleaseTarget>(pressed, [&data](ReleaseTarget& h) { h.OnReleased(data); });
  SceneObject* clicked = HandlerObject<ClickTarget>(hit);
  // Both ends must agree: the owner of the press has to be the nearest click target under the
  // release, and no drag may have taken the press over.
  if (pressed && pressed == clicked && state.eligibleForClick) {
    Execute<ClickTarget>(clicked, [&data](ClickTarget& h) { h.OnClicked(data); });
  }
  state.eligibleForClick = false;
  state.press.Reset();
  state.rawPress.Reset();
  state.drag.Reset();
  data.dragging = false;
  // Hover does not outlive the press; the entered objects hear their exit now.
  HandleEnterExit(nullptr);
}

}  // namespace

SceneObject* PointerRouter::CastRay(Vec2 screenPoint) { return RunCastRay(screenPoint, nullptr); }

// The first test covers a press whose widget has since disappeared in the same frame, when a new
// ray would find nothing.
bool PointerRouter::IsPointerOverUI(Vec2 screenPoint) {
  return PressLandedThisFrame() || CastRay(screenPoint) != nullptr;
}

bool PointerRouter::PressLandedThisFrame(std::int32_t layers) {
  const PointerState& state = State();
  // Layer 3 is bit 8 of the mask; masking with 31 keeps the shift within the integer.
  return state.pressedUIFrame == Time::frameIndex() && (layers & (std::int32_t{1} << (state.pressedUILayer & 31))) != 0;
}

void PointerRouter::CastRayAll(Vec2 screenPoint, std::vector<SceneObject*>& hits) {
  hits.clear();
  RunCastRay(screenPoint, &hits);
}

void PointerRouter::Process(const PointerFrame& frame) {
  // A sample with no button activity changes nothing, so moving the pointer alone causes no enter
  // or exit.
  if (!frame.down && !frame.held && !frame.up) return;
  PointerState& state = State();
  PointerEvent& data = state.data;
  SceneObject* hit = CastRay(frame.position);
  data.delta = frame.position - data.position;
  data.position = frame.position;
  data.currentHit = hit;
  if (frame.down) {
    // Noted before the handlers run, so they can already ask about this press, and the layer is
    // read before they can change it.
    if (hit) {
      state.pressedUIFrame = Time::frameIndex();
      state.pressedUILayer = hit->layer();
    }
    Press(hit);
  }
  if (frame.up) {
    Release(hit);
    return;
  }
  // Press has just set the movement to zero, so on the first sample of a press Drag does nothing.
  HandleEnterExit(hit);
  Drag();
}

void PointerRouter::ProcessInput() {
  Process({Input::PointerPosition(), Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()});
}

// Down and up in one sample: Process runs the whole press and release, and with them the click.
void PointerRouter::Tap(Vec2 screenPoint) { Process({screenPoint, true, false, true}); }

bool PointerRouter::TapObject(const SceneObject& object) {
  const UiRect* rect = object.GetComponent<UiRect>();
  if (!rect) {
    Log::Error("Tap: '" + object.name() + "' has no UiRect");
    return false;
  }
  const Vec2 point = rect->ScreenCenter();
  // Taken before the handlers can alter the scene. False means something else was hit, although
  // the tap was still delivered there.
  const SceneObject* hit = CastRay(point);
  Tap(point);
  return hit && hit->IsChildOf(object);
}

bool PointerRouter::TapPath(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // "Menu/Play" looks for a root named Menu and then Play below it. Roots may share a name, so a
  // failed search moves on to the next match.
  for (std::size_t i = 0; i < Scene::RootCount(); ++i) {
    const SceneObject& root = Scene::GetRoot(i);
    if (root.IsDestroyed() || root.name() != rootName) continue;
    if (const SceneObject* object = root.Find(below)) return TapObject(*object);
  }
  Log::Error("Tap: nothing at " + std::string(path));
  return false;
}

SceneObject* PointerRouter::currentSelected() { return State().selected.Get(); }

void PointerRouter::SetSelected(SceneObject* object) { State().selected = object; }

void PointerRouter::Submit() {
  Execute<SubmitTarget>(State().selected.Get(), [](SubmitTarget& h) { h.OnSubmitted(); });
}

float PointerRouter::dragThreshold() { return State().dragThreshold; }

void PointerRouter::SetDragThreshold(float pixels) { State().dragThreshold = pixels; }

// Clearing the registries also drops canvases and graphics that are still active; they cannot be
// hit again until they are next activated.
void PointerRouter::Reset() {
  State() = PointerState{};
  Canvas::ClearRegistry();
  Graphic::ClearRegistry();
}

}  // namespace engine
