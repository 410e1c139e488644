#pragma once
// The common base of logic managers; trackable, so their subscriptions end with them.

#include "engine/core/Delegate.h"

class ILogicSingleton : public engine::Trackable {
 public:
  virtual ~ILogicSingleton() = default;
  // One-time set-up, run by Create once the instance is stored.
  virtual void Init() {}
};
