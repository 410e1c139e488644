#pragma once
// The wardrobe's recycling grid: one cell per owned item of the shown slot. A cell shows whether the item
// is worn, its row's sprites and its grade, and opens the item's detail when tapped.

#include <memory>

#include "engine/ui/ScrollViewGridAdapter.h"
#include "engine/ui/ScrollViewHolder.h"
#include "engine/ui/ScrollViewItemList.h"
#include "park/skins/ui/SkinArtRecords.h"

namespace Tidewell {

class SkinInfo;

// A cell's model.
struct SkinGridItemVM {
  SkinInfo* mSkinInfo = nullptr;
};

// Fills a skin cell's art record from an item; shared with the worn slots and the box result.
void FillSkinCell(TQArt::NibSkinGridItemArtView& cell, const SkinInfo& item, bool showEquiped);

class SkinGridItemVH : public engine::ScrollViewHolder {
 public:
  TQArt::NibSkinGridItemArtView* mNibSkinGridItemArtView = nullptr;
  SkinGridItemVM mSkinGridItemVM;

  void CollectViews() override;
  void SetData(const SkinGridItemVM& model);
  void Refresh();
  void OnMainClick();
};

class SkinGridAdapter : public engine::ScrollViewGridAdapter<SkinGridItemVH> {
 public:
  // Made on the first frame; null before.
  std::unique_ptr<engine::ScrollViewItemList<SkinGridItemVM>> Data;

 protected:
  void OnFirstFrame() override;
  void UpdateCellViewsHolder(SkinGridItemVH& holder) override;
};

}  // namespace Tidewell
