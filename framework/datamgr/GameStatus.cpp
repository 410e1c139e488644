/*
 * Picks a main status by scanning the enum table for a shared bit.
 */
#include "framework/datamgr/GameStatus.h"

namespace Pebblekit {

GameMainStatus GameStatusExtension::ToGameStatus(GameSubStatus subStatus) {
  const auto& table = engine::EnumTableFor<GameMainStatus>();
  for (std::size_t i = 0; i < table.Count(); ++i) {
    // Continue is 16, and 20 & 16 is nonzero, giving Running.
    if ((static_cast<int>(table.ValueAt(i)) & static_cast<int>(subStatus)) != 0) return table.ValueAt(i);
  }
  return GameMainStatus::Idle;
}

}  // namespace Pebblekit
