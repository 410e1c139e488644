#pragma once
// The skin manager: the inventory of won items in winning order, the three worn slots and the box draws.
// It answers the park model's ticket prices through the skin seam for as long as it exists.
//
// An item whose row is gone stays in the inventory, gives no bonus, cannot be worn and reads as nothing
// worn. A draw that finds no row for its grade is logged and skipped, so the result is shorter.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/IntListCfgKey.h"
#include "framework/singleton/LogicSingleton.h"
#include "park/SkinGrade.h"
#include "park/skins/RefSkin.h"
#include "park/skins/SkinInfo.h"

namespace Tidewell {

class SkinLogic : public LogicSingleton<SkinLogic> {
 public:
  std::unique_ptr<Pebblekit::IntListCfgKey> mKeySkinItemIDs;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyCurHat;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyCurCloth;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyCurShoes;
  std::vector<std::unique_ptr<SkinInfo>> mSkinInfos;

  // Creates the keys, loads one item per stored ID and puts the skin seam's reader in place.
  SkinLogic();
  ~SkinLogic() override;
  SkinLogic(const SkinLogic&) = delete;
  SkinLogic& operator=(const SkinLogic&) = delete;

  void Init() override {}

  // The worn item of a slot; null when none is worn, the ID matches no item or the item has no row.
  SkinInfo* mCurHat() const { return CurOfType(SkinType::Hat); }
  SkinInfo* mCurCloth() const { return CurOfType(SkinType::Cloth); }
  SkinInfo* mCurShoes() const { return CurOfType(SkinType::Shoes); }
  SkinInfo* CurOfType(SkinType slot) const;
  // The key of a slot: Hat, Cloth, and Shoes for any other value.
  Pebblekit::IntCfgKey& SlotKey(SkinType slot) const;

  SkinInfo* SkinInfoOfItemID(int itemID) const;
  // The items of a slot, best grade first, equal grades in winning order.
  std::vector<SkinInfo*> SkinInfoOfType(SkinType slot) const;

  static float GetGlobalBuffShowVal(SkinGrade skinGrade);
  // "Profit+" and the worn items' shown bonuses summed, with "%"; empty when nothing counts.
  std::string mEffectDesc() const;

  // num new items of grades drawn by the weights of Common, Rare, Epic and Legendary; nothing, with an
  // error, when the weights sum to 0 or less or past the int range.
  std::vector<SkinInfo*> RandomBox(int num, int probCommon, int probRare, int probEpic, int probLegndary);
  // Two new items, each a random Common hat.
  std::vector<SkinInfo*> SmallHatReward();
  // The new item, already stored; null, with an error, when the data manager hands out no item ID.
  SkinInfo* AddItem(const RefSkin& refSkin);
  static const RefSkin* RandomPickByGrade(SkinGrade skinGrade);
  static const RefSkin* RandomPickByGradeAndType(SkinGrade skinGrade, SkinType skinType);

  // Deletes the four keys' stored entries.
  void ClearData();

  // The grade of the item worn in a slot, as the ticket prices read it.
  std::optional<SkinGrade> WornGrade(SkinType slot) const;
  // baseVal times each of the grade's two single-precision factors, summed; 0 for an unknown grade.
  double GetGlobalBuffVal(SkinGrade skinGrade, double baseVal) const;

  // The manager while it exists, else null; unlike Instance, without an error line.
  static SkinLogic* Current() { return current_; }

 private:
  // Plain, so that it can still be read while statics go at exit.
  static inline SkinLogic* current_ = nullptr;
};

}  // namespace Tidewell
