/*
 * Draws one wheel slot: SetData remembers the slot and its angle, turns the view there, fills in
 * icon and amount and shows it. SpinWindow reads spinInfo and angle back to work out where the
 * wheel must stop. The slot is pointed at, not owned, so it must outlive its use here.
 */
#include "monetisation/spin/SpinView.h"

#include "engine/core/Culture.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"

void SpinView::SetData(const SpinInfo& info, float viewAngle) {
  spinInfo = &info;
  angle = viewAngle;
  TQArt::SpinItemArtView* view = mSpinItemArtView.Get();
  if (!view) return;
  view->sceneObject().SetLocalEulerAngles({0.0f, 0.0f, angle});
  const DataMgr* dataMgr = DataMgr::Instance();
  // Stays null without a DataMgr; the amount is still written.
  const engine::Sprite* icon = nullptr;
  std::string count;
  bool shown = true;
  switch (info.refSpin->RewardType) {
    case RewardType::BizPoint:
      icon = dataMgr ? dataMgr->Sprite_Biz() : nullptr;
      count = engine::Culture::FormatDouble(info.GetRewardValue());
      break;
    case RewardType::Diamond:
      icon = dataMgr ? dataMgr->Sprite_Diamond() : nullptr;
      count = engine::Culture::FormatDouble(info.GetRewardValue());
      break;
    case RewardType::TimeWarp:
      icon = dataMgr ? dataMgr->Sprite_Coin() : nullptr;
      // Coin amounts grow with the income, so they are shortened; the other two are written as
      // plain numbers.
      count = FrameworkUtil::ShortStr(info.GetRewardValue());
      break;
    default:
      // Other kinds leave icon and text untouched, though the view is still turned and shown.
      shown = false;
      break;
  }
  if (shown) {
    if (engine::Image* image = view->imgIcon.Get()) image->SetSprite(icon);
    if (engine::Text* text = view->txtCount.Get()) text->SetText(count);
  }
  // Needed for a view that Clear had hidden.
  view->sceneObject().SetActive(true);
}

void SpinView::Clear() {
  if (TQArt::SpinItemArtView* view = mSpinItemArtView.Get()) view->sceneObject().SetActive(false);
}
