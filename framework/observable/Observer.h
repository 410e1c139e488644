#pragma once
// Something that recomputes when a Subject it is registered with notifies. An observer destroyed while
// still registered goes quiet: the subject skips it.

#include "engine/core/Delegate.h"

namespace Pebblekit {

class Observer : public engine::Trackable {
 public:
  virtual ~Observer() = default;
  virtual void ReCompute() = 0;
};

}  // namespace Pebblekit
