#pragma once
// A component shown and hidden by activating its scene object; it starts hidden once initialised.

#include "framework/routine/InitBehaviour.h"

namespace Pebblekit {

class LifeCycleBehaviour : public InitBehaviour {
 public:
  // Warns and does nothing when already shown.
  void Show();
  // Always hides, also when already hidden.
  void Hide();

  bool mIsShow = false;

 protected:
  void OnInit() override { Hide(); }
  virtual void OnShow() {}
  virtual void OnHide() {}
};

}  // namespace Pebblekit
