// The game's statics in one reset, for tests. Its singletons are the framework's and go with its reset.

#include "engine/core/StaticResets.h"
#include "shell/DataMgr.h"
#include "shell/RefIcon.h"
#include "ui/window/SafeAdapt.h"

namespace {

void ResetGameStatics() {
  DataMgr::ResetDynamicID();
  RefIcon::Reset();
  SafeAdapt::ResetSdkVersion();
}

const engine::StaticResetRegistrar resetGameStatics{2, &ResetGameStatics};

}  // namespace
