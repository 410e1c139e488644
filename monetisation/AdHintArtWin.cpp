/*
 * Registers the prompt's art record as a component and binds its reward text and claim button
 * under their text keys.
 */
#include "monetisation/AdHintArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<AdHintArtWin> registerAdHintArtWin;
}  // namespace

void AdHintArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mTxtReward", mTxtReward);
  fields("mBtnClaim", mBtnClaim);
}

}  // namespace TQArt
