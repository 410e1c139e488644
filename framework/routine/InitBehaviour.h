#pragma once
// A component with a one-shot initialisation: OnInit runs once, on CallInit or on the component's first
// frame, whichever comes first.

#include "engine/scene/Component.h"

namespace Pebblekit {

class InitBehaviour : public engine::Component {
 public:
  void CallInit() {
    if (mIsInit) return;
    OnInit();
    mIsInit = true;
  }

  bool mIsInit = false;

 protected:
  virtual void OnInit() {}
  void OnFirstFrame() override { CallInit(); }
};

}  // namespace Pebblekit
