// The SDK bundle's statics in one reset, for tests. Its plain singletons add their own resets when they
// are made; its scene singletons go with the scene.

#include "engine/core/StaticResets.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"
#include "sdk/log/ZKLog.h"
#include "sdk/settings/SDKBundle.h"

namespace {

void ResetSdkStatics() {
  using namespace Kestrel::Bundles::Internal;
  ZKLog::Reset();
  SDKBundle::Reset();
  ZKSDKBundleBehaviour::Reset();
}

const engine::StaticResetRegistrar resetSdkStatics{1, &ResetSdkStatics};

}  // namespace
