#pragma once
// The base of every payload broadcast on the event bus.

class GameEvent {
 public:
  virtual ~GameEvent() = default;
};
