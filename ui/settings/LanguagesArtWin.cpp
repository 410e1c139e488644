/*
 * Registers the language picker's art record as a scene component and binds its close button and
 * button container by name.
 */
#include "ui/settings/LanguagesArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<LanguagesArtWin> registerLanguagesArtWin;
}  // namespace

void LanguagesArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mBtnContainer", mBtnContainer);
}

}  // namespace TQArt
