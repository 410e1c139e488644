#include "framework/debug/DebugMgr.h"

#include <utility>

#include "engine/render/DisplaySettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace Pebblekit {
namespace {
const engine::ComponentRegistrar<DebugMgr> registerDebugMgr;
}  // namespace

void DebugMgr::BindFields(engine::TemplateFields& fields) {
  fields("ForceAdNotReady", ForceAdNotReady);
  fields("_IsShowTriangleNum", _IsShowTriangleNum);
}

void DebugMgr::InitSingleton() {
  AddDebugMenu("60FPS", [] { engine::DisplaySettings::SetTargetFrameRate(60); });
}

void DebugMgr::AddDebugMenu(std::string menuName, engine::HotKey keyCode, Action action) {
  _menus.push_back({std::move(menuName), keyCode, std::move(action)});
}

void DebugMgr::AddDebugMenu(std::string menuName, Action action) {
  AddDebugMenu(std::move(menuName), engine::HotKey::None, std::move(action));
}

}  // namespace Pebblekit
