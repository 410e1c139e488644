/*
 * Registers the art records of the tips as scene components and binds their references to template
 * fields by name. The windows and the tip button fetch these records and work on the references,
 * so a binding must be in place before they are used.
 */
#include "features/tips/TipArt.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace {
// Constructed at static initialisation, so the types are registered before main code asks for
// them.
const engine::ComponentRegistrar<TQArt::TipBtnArtView> registerTipBtnArtView;
const engine::ComponentRegistrar<TQArt::TipGiftArtWin> registerTipGiftArtWin;
const engine::ComponentRegistrar<TQArt::TipGoldItemArtWin> registerTipGoldItemArtWin;
const engine::ComponentRegistrar<TQArt::TipGuideArtWin> registerTipGuideArtWin;
const engine::ComponentRegistrar<TQArt::TipNewsArtWin> registerTipNewsArtWin;
}  // namespace

void TQArt::TipBtnArtView::BindFields(engine::TemplateFields& fields) {
  fields("btnTip", btnTip);
  fields("imgIcon", imgIcon);
}

// The keys are per record: btnOK here and btnOK in the guide and news records are separate
// references under the same name.
void TQArt::TipGiftArtWin::BindFields(engine::TemplateFields& fields) {
  fields("txtDesc", txtDesc);
  fields("txtRewardCount", txtRewardCount);
  fields("btnAD", btnAD);
  fields("txtAdMul", txtAdMul);
  fields("txtADReward", txtADReward);
  fields("btnOK", btnOK);
}

void TQArt::TipGoldItemArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnSell", btnSell);
  fields("txtCount", txtCount);
  fields("imgIcon", imgIcon);
}

void TQArt::TipGuideArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("imgIcon", imgIcon);
  fields("txtDesc", txtDesc);
  fields("btnOK", btnOK);
  fields("txtBtn", txtBtn);
}

void TQArt::TipNewsArtWin::BindFields(engine::TemplateFields& fields) {
  fields("txtNewsTitle", txtNewsTitle);
  fields("txtNewsDesc", txtNewsDesc);
  fields("btnOK", btnOK);
}
