#pragma once
// One owned skin item: its item ID, the stored index of the skin row it shows, and a personal buff drawn
// anew each time the item is loaded (only the row index is stored).

#include <memory>
#include <string>

#include "framework/prefs/IntCfgKey.h"
#include "park/skins/RefSkin.h"
#include "park/skins/SkinBuffType.h"

namespace Tidewell {

class SkinLogic;

class SkinInfo {
 public:
  SkinLogic& mSkinLogic;
  const int mItemID;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeySkinID;
  // Null while the stored index has no row.
  const RefSkin* mRefSkin = nullptr;
  SkinBuffType mSkinBuffType = SkinBuffType::ProducerFaster;

  // Creates "Skin_{itemID}_SkinID", reads its row and draws the personal buff.
  SkinInfo(SkinLogic& skinLogic, int itemID);

  int mSkinID() const;
  // Stores the row index and reads the row again.
  void SetSkinID(int skinID);

  // ProducerFaster, Goldfinger or MoveFaster, one third each.
  static SkinBuffType RandomSkinBuffType();

  bool mIsEquiped() const;
  // The personal buff's share for the item's grade; 0 for Common and for an item without a row.
  float GetBuffVal() const;
  // Empty for a Common item or one without a row.
  std::string mSkinBuffDesc() const;
  std::string mSkinGlobalBuffDesc() const;

  // Puts the item in its slot and announces the change; an item without a row is refused with an error.
  void Wear();
  // Empties its slot when the item is worn there; announces the change either way.
  void Unwear();
};

}  // namespace Tidewell
