/*
 * Registers the window settings component and pairs each setting with its template field name;
 * BaseWindow reads the tween values and WindowMgr the layer, group and blocking flag.
 */
#include "ui/window/WindowInfo.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<WindowInfo> registerWindowInfo;
}  // namespace

void WindowInfo::BindFields(engine::TemplateFields& fields) {
  fields("mBlockCtrl", mBlockCtrl);
  fields("windowType", windowType);
  fields("openAnimType", openAnimType);
  fields("closeAnimType", closeAnimType);
  fields("animTime", animTime);
  fields("defaultPos", defaultPos);
  fields("openPos", openPos);
  fields("group", group);
}

}  // namespace TQArt
