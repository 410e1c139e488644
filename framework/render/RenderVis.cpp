#include "framework/render/RenderVis.h"

#include "engine/scene/ComponentRegistry.h"

namespace Pebblekit {
namespace {
const engine::ComponentRegistrar<RenderVis> registerRenderVis;
}  // namespace
}  // namespace Pebblekit
