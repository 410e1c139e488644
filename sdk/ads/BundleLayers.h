#pragma once
// The bundle's own layers as the bootstrap starts them: analytics with social and attribution (and the
// bundle's telemetry entries), the store-install analytics service, the resume hook and the ad facade.

#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"

namespace Kestrel::Bundles::Internal {

BundleServices BundleLayers();

}  // namespace Kestrel::Bundles::Internal
