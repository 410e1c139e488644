/*
 * Registers the free-box window's art record during static initialisation and ties its two
 * template field names to its members.
 */
#include "park/ui/NibFreeBoxArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<NibFreeBoxArtWin> registerNibFreeBoxArtWin;
}  // namespace

void NibFreeBoxArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mFreeBoxGo", mFreeBoxGo);
  fields("mBtnOk", mBtnOk);
}

}  // namespace TQArt
