#pragma once
// The floating text of a gain ("+" and the short form of the amount) over where it was earned. It goes
// back to the pool after 2 s of scaled game time, or earlier when its owner clears it, and tells its
// owner once. The timer counts on the text's own frame callback, so it stands still while the time scale
// is 0 and a cleared text has no timer left to fire.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/coin/FlyTxt.h"

namespace engine {
class TemplateFields;
}

class FxEarnProxy : public engine::Component, public IFlyTxtChild {
 public:
  // The child that carries the label.
  static constexpr std::string_view kTextChild = "txtEarn";
  static constexpr float kShowSecs = 2.0f;

  std::string mPreStr = "+";
  // Optional currency icon beside the text.
  engine::Ref<engine::Image> mImg;
  engine::Ref<engine::Text> txtEarn;
  IFlyTxtParent* OnClear = nullptr;

  // Default style with the data manager's mShowDecimal.
  void SetData(double gain, IFlyTxtParent* clearAction);
  void SetData(double gain, IFlyTxtParent* clearAction, FxEarnType type, bool showDecimal);
  // Stops the timer, gives the object back to the pool and tells the owner (once).
  void ClearData() override;
  // Template fields: "mPreStr", "mImg".
  void BindFields(engine::TemplateFields& fields);

 protected:
  void OnWake() override;
  void Tick() override;
  void OnDeactivated() override;

 private:
  // Seconds shown since SetData, counted while timing_.
  float shown_ = 0.0f;
  bool timing_ = false;
};
