/*
 * Registers the toast's art record and pairs its three widget references with the field names a
 * template wires them by.
 */
#include "ui/toast/MsgTipArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<MsgTipArtWin> registerMsgTipArtWin;
}  // namespace

void MsgTipArtWin::BindFields(engine::TemplateFields& fields) {
  fields("txtTitle", txtTitle);
  fields("m_anim", m_anim);
  fields("btnClose", btnClose);
}

}  // namespace TQArt
