/*
 * Turns pointer events and frame ticks into click, long press and scale effects. A press stores
 * its start time and clears the flags of the previous one; the tick then compares the clock with
 * that time and raises the long press events. Release and exit share one ending, which records
 * whether a long press happened so that the click arriving afterwards can be dropped.
 */
#include "features/widgets/TQButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace {
const engine::ComponentRegistrar<TQButton> registerTQButton;
}  // namespace

void TQButton::BindFields(engine::TemplateFields& fields) {
  Pressable::BindFields(fields);
  fields("mLongPresssInterval", mLongPresssInterval);
  fields("mEnableDoubleClick", mEnableDoubleClick);
  fields("my_longPressTime", my_longPressTime);
  fields("_downScale", _downScale);
  fields("_downDuration", _downDuration);
  fields("_upDuration", _upDuration);
}

float TQButton::Now() { return static_cast<float>(engine::Time::elapsed()); }

engine::UiRect* TQButton::layoutRect() {
  if (!_layoutRect) _layoutRect = GetComponent<engine::UiRect>();
  return _layoutRect.Get();
}

void TQButton::OnPressed(const engine::PointerEvent& data) {
  Pressable::OnPressed(data);
  my_curPointDownTime = Now();
  mLongProcessInvokeTime = 0.0f;
  my_longPressTrigger = false;
  my_isStartPress = true;
  longPressDone_ = false;
  if (IsUsable()) StartScale(1.0f, _downScale, _downDuration);
}

void TQButton::OnReleased(const engine::PointerEvent& data) {
  Pressable::OnReleased(data);
  EndPress();
}

void TQButton::OnExited(const engine::PointerEvent& data) {
  Pressable::OnExited(data);
  EndPress();
}

void TQButton::EndPress() {
  // The event system reports the release before the click, so the long press is remembered past it.
  if (my_longPressTrigger) longPressDone_ = true;
  my_isStartPress = false;
  my_longPressTrigger = false;
  // Starting from the current scale avoids a jump when the press ends before the shrinking is
  // done.
  if (IsUsable()) StartScale(sceneObject().localScale().x, 1.0f, _upDuration);
}

void TQButton::OnClicked(const engine::PointerEvent& data) {
  // Both flags are needed: the trigger covers a press still being held, longPressDone_ one that
  // has already ended.
  if (!IsUsable() || my_longPressTrigger || longPressDone_) return;
  if (!mEnableDoubleClick) {
    m_OnClick.Invoke();
  } else if (data.clickCount == 2) {
    m_onDoubleClick.Invoke();
  }
}

// A submit goes straight to the click event, whatever the double click setting or long press
// state.
void TQButton::OnSubmitted() { Press(); }

void TQButton::Press() {
  if (!IsUsable()) return;
  engine::Log::Info("OnPress");
  m_OnClick.Invoke();
}

void TQButton::Tick() {
  if (IsUsable()) CheckLongPress();
}

void TQButton::CheckLongPress() {
  const float now = Now();
  if (my_isStartPress && !my_longPressTrigger) {
    // With a press at 10.0 and 0.6 seconds to hold, the first frame later than 10.6 gets past this
    // line.
    if (!(now > my_curPointDownTime + my_longPressTime)) return;
    my_longPressTrigger = true;
    my_isStartPress = false;
    m_onLongPress.Invoke();
  }
  // Checked again after the event, since a listener may have caused the press to end and the flag
  // to be cleared.
  if (!my_longPressTrigger) return;
  if (mLongProcessInvokeTime != 0.0f && now < mLongProcessInvokeTime + mLongPresssInterval) return;
  // The interval counts from the actual tick, so a slow frame delays later ticks instead of
  // causing a burst.
  mLongProcessInvokeTime = now;
  m_onLongPressTick.Invoke();
}

void TQButton::OnDeactivated() {
  Pressable::OnDeactivated();
  StopAllRoutines();
  my_isStartPress = false;
  my_longPressTrigger = false;
  sceneObject().SetLocalScale(engine::Vec3::One());
}

void TQButton::StartScale(float begin, float end, float duration) {
  // Two scale routines would overwrite each other's value each frame, so the old one stops first;
  // this ends every other routine of the button too.
  StopAllRoutines();
  StartRoutine(ScaleAnimation(begin, end, duration));
}

engine::Routine TQButton::ScaleAnimation(float begin, float end, float duration) {
  // With 0.15 seconds the loop runs 8 frames, t from 0 to 0.14. A duration of 0 skips it, and the
  // division, and goes straight to the end scale.
  for (float t = 0.0f; t < duration; t += kFixedStep) {
    const float s = begin + (end - begin) * t / duration;
    sceneObject().SetLocalScale({s, s, s});
    co_await engine::NextFrame{};
  }
  sceneObject().SetLocalScale({end, end, end});
}
