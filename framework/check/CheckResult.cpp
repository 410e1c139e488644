/*
 * Fills a two-slot template with the pass flag and the reason's enumerator name.
 */
#include "framework/check/CheckResult.h"

#include "engine/core/Culture.h"

namespace Pebblekit {

std::string CheckResult::ToString() const {
  return engine::Culture::Format("mSuccess:{0},mCheckStatus:{1}", mSuccess, engine::EnumName(mCheckStatus));
}

}  // namespace Pebblekit
