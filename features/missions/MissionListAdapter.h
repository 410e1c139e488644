#pragma once
// The mission list: one row per running slot with its goal, a progress bar and the claim button. A claimed
// row slides out to the right; the refilled slot slides back in from the left.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/ScrollViewItemList.h"
#include "engine/ui/ScrollViewListAdapter.h"
#include "features/missions/MissionArt.h"
#include "monetisation/ConditionBtn.h"

class MissionInfo;

struct MissionListItemVM {
  MissionInfo* mMissionInfo = nullptr;
};

class MissionListItemVH : public engine::ScrollViewHolder {
 public:
  static constexpr float kSlideSecs = 0.5f;

  TQArt::MissionItemArtView* mArtView = nullptr;
  std::unique_ptr<ConditionBtn> btnComplete;
  MissionInfo* missionInfo = nullptr;
  engine::TweenHandle tweener;
  float offsetBgX = 750.0f;
  // The next SetData slides the row in.
  bool refreshX = false;

  void CollectViews() override;
  void SetData(MissionInfo* info);
  void Refresh();
  void ClearData();
  void OnCompleteClick(bool isAD);
  void RemoveMissionItem(std::function<void()> onRemove);

 private:
  // The fill of the slot this row was given; a claim of a slot filled since pays nothing.
  std::uint32_t shownFill_ = 0;
};

class MissionListAdapter : public engine::ScrollViewListAdapter<MissionListItemVH> {
 public:
  // None until the adapter's first frame.
  std::unique_ptr<engine::ScrollViewItemList<MissionListItemVM>> Data;

 protected:
  void OnFirstFrame() override;
  void UpdateViewsHolder(MissionListItemVH& holder) override;
};
