/*
 * Makes the main screen's art components known to the component registry and ties each template
 * field name to the member that holds it. The registrars act during static initialisation, and
 * BindFields supplies the name and member pairs for one component at a time.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "park/ui/NibMainArtWin.h"
#include "park/ui/TimeArtViews.h"

namespace TQArt {
namespace {
// Nothing refers to these objects by name; constructing them is their whole effect.
const engine::ComponentRegistrar<TimeBtnArtView> registerTimeBtnArtView;
const engine::ComponentRegistrar<TimeProgressArtView> registerTimeProgressArtView;
const engine::ComponentRegistrar<NibMainArtWin> registerNibMainArtWin;
}  // namespace

void TimeBtnArtView::BindFields(engine::TemplateFields& fields) {
  fields("btnMain", btnMain);
  fields("txtLeftTime", txtLeftTime);
}

void TimeProgressArtView::BindFields(engine::TemplateFields& fields) {
  fields("imgProgress", imgProgress);
  fields("txtLeftTime", txtLeftTime);
}

// The strings are the names a template has to use, so they must change together with the
// templates. bntVault and btnVault are two separate fields, each with its own member.
void NibMainArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mSpeedTopBuffView", mSpeedTopBuffView);
  fields("mProfitTopBuffViewX5", mProfitTopBuffViewX5);
  fields("mProfitTopBuffView", mProfitTopBuffView);
  fields("txtIncomePerSec", txtIncomePerSec);
  fields("btnBox", btnBox);
  fields("mFinger", mFinger);
  fields("btnSpin", btnSpin);
  fields("bntVault", bntVault);
  fields("btnSpecialCashier", btnSpecialCashier);
  fields("btnBoost", btnBoost);
  fields("btnCoins", btnCoins);
  fields("btnProfit", btnProfit);
  fields("btnProfitX5", btnProfitX5);
  fields("mBottomBG", mBottomBG);
  fields("btnNext", btnNext);
  fields("goNextHint", goNextHint);
  fields("btnShop", btnShop);
  fields("btnVault", btnVault);
  fields("btnEquip", btnEquip);
  fields("btnUpgrade", btnUpgrade);
  fields("goUpgradeHint", goUpgradeHint);
}

}  // namespace TQArt
