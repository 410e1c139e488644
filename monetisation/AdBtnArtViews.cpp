/*
 * Registers the three button art views with the engine as components and lists, for each, the
 * references a template fills. Each BindFields hands its members to the field binder under a text
 * key.
 */
#include "monetisation/AdBtnArtViews.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
// The registrars work through their construction, which happens during static initialization; no
// code here refers to them again.
const engine::ComponentRegistrar<FreeBtnArtView> registerFreeBtnArtView;
const engine::ComponentRegistrar<AdTicketBtnArtView> registerAdTicketBtnArtView;
const engine::ComponentRegistrar<ConditionBtnArtView> registerConditionBtnArtView;
}  // namespace

void FreeBtnArtView::BindFields(engine::TemplateFields& fields) {
  fields("btnMain", btnMain);
  fields("txtSubDesc", txtSubDesc);
  fields("txtCost", txtCost);
  fields("goADInfo", goADInfo);
  fields("txtAdDesc", txtAdDesc);
}

void AdTicketBtnArtView::BindFields(engine::TemplateFields& fields) {
  // The keys repeat the member names exactly, including the m prefix that the other two views
  // lack.
  fields("mBtnMain", mBtnMain);
  fields("mGoADInfo", mGoADInfo);
  fields("mGoTicketInfo", mGoTicketInfo);
  fields("mTxtTicket", mTxtTicket);
}

void ConditionBtnArtView::BindFields(engine::TemplateFields& fields) {
  fields("btnMain", btnMain);
  fields("txtReward", txtReward);
  fields("imgRewardType", imgRewardType);
  fields("goADInfo", goADInfo);
}

}  // namespace TQArt
