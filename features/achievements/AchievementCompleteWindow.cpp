/*
 * Fills the claim notice from an achievement's row and opens it; OK closes it and asks the data
 * manager for an ad. InitCtrl finds the art record through which InitMsg and ClearMsg add and
 * remove the click handler, so it has to run before them. Without that record the window still
 * opens, but no text is set.
 */
#include "features/achievements/AchievementCompleteWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "features/FeatureText.h"
#include "features/achievements/AchievementData.h"
#include "framework/util/Util.h"
#include "shell/DataMgr.h"

namespace {
const engine::ComponentRegistrar<AchievementCompleteWindow> registerAchievementCompleteWindow;
const engine::ComponentRegistrar<TQArt::AchievementCompleteArtWin> registerAchievementCompleteArtWin;
}  // namespace

void TQArt::AchievementCompleteArtWin::BindFields(engine::TemplateFields& fields) {
  fields("txtTip", txtTip);
  fields("mTipFormat", mTipFormat);
  fields("btnOK", btnOK);
}

void AchievementCompleteWindow::InitCtrl() {
  mAchievementCompleteArtWin = GetComponent<TQArt::AchievementCompleteArtWin>();
}

void AchievementCompleteWindow::InitMsg() {
  if (engine::Button* ok = mAchievementCompleteArtWin ? mAchievementCompleteArtWin->btnOK.Get() : nullptr) {
    ok->onClick.Add({this, &AchievementCompleteWindow::OnOKClick});
  }
}

void AchievementCompleteWindow::ClearMsg() {
  if (engine::Button* ok = mAchievementCompleteArtWin ? mAchievementCompleteArtWin->btnOK.Get() : nullptr) {
    // Names the same target and method as InitMsg, which is what identifies the handler to remove.
    ok->onClick.Remove({this, &AchievementCompleteWindow::OnOKClick});
  }
}

void AchievementCompleteWindow::ShowComplete(AchievementData& data) {
  if (mAchievementCompleteArtWin) {
    const RefAchievement& row = data.mRefAchievement;
    // The format is translated before its arguments go in, so one translation serves every park
    // and profit.
    Util::SetText(mAchievementCompleteArtWin->txtTip, FeatureText(mAchievementCompleteArtWin->mTipFormat),
                  engine::Culture::FormatInt(row.FactoryID), Util::PercentStr(row.Profit));
  }
  OpenWindow();
}

void AchievementCompleteWindow::OnOKClick() {
  CloseWindow();
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->ShowIntertitialAd();
}
