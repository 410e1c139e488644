#pragma once
// A push button with a long press: held past my_longPressTime it raises onLongPress once and then
// onLongPressTick at once and every mLongPresssInterval seconds (at most once a frame) until the pointer
// goes up or leaves; a press that became a long press raises no click. Clicks may be double clicks
// only. While pressed the button shrinks to _downScale and springs back to 1 on release. Times are the
// game's scaled time, so a long press stands still while the clock rate is 0.

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/UiRect.h"

namespace engine {
class TemplateFields;
}

class TQButton : public engine::Pressable, public engine::ClickTarget, public engine::SubmitTarget {
 public:
  using ButtonClickedEvent = engine::Event<>;
  using ButtonLongPressEvent = engine::Event<>;

  // The scale animation counts this step per frame, whatever the frame time.
  static constexpr float kFixedStep = 0.02f;

  ButtonClickedEvent m_OnClick;
  ButtonLongPressEvent m_onLongPress;
  float mLongPresssInterval = 0.1f;
  ButtonLongPressEvent m_onLongPressTick;
  bool mEnableDoubleClick = false;
  ButtonClickedEvent m_onDoubleClick;
  bool my_isStartPress = false;
  float my_curPointDownTime = 0.0f;
  float my_longPressTime = 0.6f;
  bool my_longPressTrigger = false;
  // 0: no tick yet in this press.
  float mLongProcessInvokeTime = 0.0f;
  float _downScale = 0.9f;
  float _downDuration = 0.2f;
  float _upDuration = 0.15f;

  ButtonClickedEvent& onClick() { return m_OnClick; }
  ButtonLongPressEvent& onLongPress() { return m_onLongPress; }
  ButtonLongPressEvent& onLongPressTick() { return m_onLongPressTick; }
  ButtonClickedEvent& OnDoubleClick() { return m_onDoubleClick; }
  // The button's rectangle, found on first use.
  engine::UiRect* layoutRect();

  // Raises onClick when usable.
  void Press();

  void OnPressed(const engine::PointerEvent& data) override;
  void OnReleased(const engine::PointerEvent& data) override;
  void OnExited(const engine::PointerEvent& data) override;
  void OnClicked(const engine::PointerEvent& data) override;
  void OnSubmitted() override;

  void BindFields(engine::TemplateFields& fields);

 protected:
  void Tick() override;
  // Disabled: the press ends and the scale is 1 at once.
  void OnDeactivated() override;

 private:
  static float Now();
  void EndPress();
  void CheckLongPress();
  void StartScale(float begin, float end, float duration);
  engine::Routine ScaleAnimation(float begin, float end, float duration);

  engine::Ref<engine::UiRect> _layoutRect;
  // The last press became a long press: its release brings no click.
  bool longPressDone_ = false;
};
