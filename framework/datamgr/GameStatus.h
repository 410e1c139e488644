#pragma once
// The game's statuses: main statuses are bit sets, the union of the sub statuses (single bits) they
// stand for; a sub status maps to the first main status, in ascending value, that shares a bit with it.

#include "engine/core/EnumTable.h"

namespace Pebblekit {

TIDEWELL_ENUM(GameMainStatus, int, Idle = 1, Ready = 2, Running = 20, Pause = 32, End = 192)
TIDEWELL_ENUM(GameSubStatus, int, Idle = 1, Ready = 2, Running = 4, Continue = 16, Pause = 32, EndSuccess = 64,
              EndFail = 128)

// The value passed with a status change: the old and the new main status and the new sub status.
struct GameStatusData {
  GameStatusData(GameMainStatus oldStatus, GameMainStatus newStatus, GameSubStatus newSubStatus)
      : OldStatus(oldStatus), NewStatus(newStatus), NewSubStatus(newSubStatus) {}

  GameMainStatus OldStatus;
  GameMainStatus NewStatus;
  GameSubStatus NewSubStatus;

  friend bool operator==(const GameStatusData&, const GameStatusData&) = default;
};

class GameStatusExtension {
 public:
  // Idle → Idle, Ready → Ready, Running and Continue → Running, Pause → Pause, EndSuccess and
  // EndFail → End; a value that shares no bit with any main status gives Idle.
  static GameMainStatus ToGameStatus(GameSubStatus subStatus);
};

}  // namespace Pebblekit
