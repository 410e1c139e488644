/*
 * Registers the component through a static object and sets the frame rate once, on waking.
 */
#include "shell/quality/Demo.h"

#include "engine/render/DisplaySettings.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const engine::ComponentRegistrar<Demo> registerDemo;
constexpr int kDemoFrameRate = 30;
}  // namespace

void Demo::OnWake() { engine::DisplaySettings::SetTargetFrameRate(kDemoFrameRate); }
