/*
 * Owns the skin items and works out their bonuses. The constructor rebuilds the items from the
 * stored ID list; after that RandomBox and SmallHatReward pick table rows and pass them to
 * AddItem, which makes the item and stores it. The slot keys hold item IDs, and CurOfType turns a
 * slot into its item for the outfit, the effect text and the worn grade. Ticket prices come in
 * through CurrentSkins, which looks up the current manager at each call.
 */
#include "park/skins/SkinLogic.h"

#include <algorithm>
#include <limits>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/util/Util.h"
#include "park/model/ParkSeams.h"
#include "park/skins/SkinTerms.h"
#include "shell/DataMgr.h"

namespace Tidewell {
namespace {

// The shown value is the two factors' sum as a percentage: Epic has 0.245 + 0.025 = 0.27 and shows
// 27. Change them together, or the text and the real bonus part ways.
struct GradeFactors {
  float first;
  float second;
  float shown;
};

constexpr GradeFactors kGradeFactors[] = {
    {0.02f, 0.01f, 3.0f},
    {0.07f, 0.02f, 9.0f},
    {0.245f, 0.025f, 27.0f},
    {0.77f, 0.04f, 81.0f},
};

// The table is indexed by the grade's value, so its rows must keep the enum's order. A value off
// the table gives null, which the callers turn into 0.
const GradeFactors* FactorsOf(SkinGrade grade) {
  const int index = static_cast<int>(grade);
  if (index < 0 || index > 3) return nullptr;
  return &kGradeFactors[index];
}

template <typename Match>
const RefSkin* RandomRow(Match match) {
  // Matches are gathered first, so that the pick is among fitting rows only. With no match the
  // list is empty, and the drawing methods test the result for null.
  std::vector<const RefSkin*> rows;
  for (const auto& [index, row] : RefSkin::cacheMap) {
    if (match(*row)) rows.push_back(row.get());
  }
  return Util::RandomPick(rows);
}

// The seam's reader: the current manager's answers, or nothing worn while there is none.
class CurrentSkins final : public ISkinReads {
 public:
  std::optional<SkinGrade> WornGrade(SkinType slot) const override {
    const SkinLogic* skins = SkinLogic::Current();
    return skins ? skins->WornGrade(slot) : std::nullopt;
  }
  double GetGlobalBuffVal(SkinGrade skinGrade, double baseVal) const override {
    const SkinLogic* skins = SkinLogic::Current();
    return skins ? skins->GetGlobalBuffVal(skinGrade, baseVal) : 0.0;
  }
};

}  // namespace

SkinLogic::SkinLogic()
    : mKeySkinItemIDs(std::make_unique<Pebblekit::IntListCfgKey>("Global_SkinItemIDs", std::vector<std::int32_t>{})),
      mKeyCurHat(std::make_unique<Pebblekit::IntCfgKey>("Global_SkinCurHat", 0)),
      mKeyCurCloth(std::make_unique<Pebblekit::IntCfgKey>("Global_SkinCurCloth", 0)),
      mKeyCurShoes(std::make_unique<Pebblekit::IntCfgKey>("Global_SkinCurShoes", 0)) {
  for (const std::int32_t itemID : mKeySkinItemIDs->Val()) {
    // The item gets a reference to a manager still being built; its constructor only keeps the
    // reference and calls nothing on it.
    mSkinInfos.push_back(std::make_unique<SkinInfo>(*this, itemID));
    if (!mSkinInfos.back()->mRefSkin) {
      engine::Log::Error(engine::Culture::Format("SkinLogic: item {0} shows skin row {1}, which the table lacks",
                                                 itemID, mSkinInfos.back()->mSkinID()));
    }
  }
  // Set once the items are loaded, so that whoever asks for the current manager finds them in
  // place.
  current_ = this;
  // One static reader serves every manager and outlives it: once the manager is gone, it answers
  // with nothing worn and a bonus of 0.
  static CurrentSkins reader;
  ParkSeams::Install(&reader);
}

SkinLogic::~SkinLogic() {
  // If a newer manager has taken current_ in the meantime, it keeps it.
  if (current_ == this) current_ = nullptr;
}

SkinInfo* SkinLogic::CurOfType(SkinType slot) const {
  // An empty slot holds 0, an ID that AddItem gives to no item, so the search normally ends in
  // null.
  SkinInfo* worn = SkinInfoOfItemID(SlotKey(slot).Val());
  return worn && worn->mRefSkin ? worn : nullptr;
}

Pebblekit::IntCfgKey& SkinLogic::SlotKey(SkinType slot) const {
  switch (slot) {
    case SkinType::Hat:
      return *mKeyCurHat;
    case SkinType::Cloth:
      return *mKeyCurCloth;
    default:
      return *mKeyCurShoes;
  }
}

SkinInfo* SkinLogic::SkinInfoOfItemID(int itemID) const {
  for (const auto& info : mSkinInfos) {
    if (info->mItemID == itemID) return info.get();
  }
  return nullptr;
}

std::vector<SkinInfo*> SkinLogic::SkinInfoOfType(SkinType slot) const {
  std::vector<SkinInfo*> items;
  for (const auto& info : mSkinInfos) {
    if (info->mRefSkin && info->mRefSkin->SkinType == slot) items.push_back(info.get());
  }
  // The filter above left out items without a row, so the comparison can read mRefSkin. The sort
  // has to be stable to keep the winning order within a grade.
  std::stable_sort(items.begin(), items.end(), [](const SkinInfo* a, const SkinInfo* b) {
    return static_cast<int>(a->mRefSkin->SkinGrade) > static_cast<int>(b->mRefSkin->SkinGrade);
  });
  return items;
}

double SkinLogic::GetGlobalBuffVal(SkinGrade skinGrade, double baseVal) const {
  const GradeFactors* factors = FactorsOf(skinGrade);
  if (!factors) return 0.0;
  // For Epic and a baseVal of 100 this is 24.5 + 2.5, about 27.
  return baseVal * static_cast<double>(factors->first) + baseVal * static_cast<double>(factors->second);
}

float SkinLogic::GetGlobalBuffShowVal(SkinGrade skinGrade) {
  const GradeFactors* factors = FactorsOf(skinGrade);
  return factors ? factors->shown : 0.0f;
}

std::string SkinLogic::mEffectDesc() const {
  float sum = 0.0f;
  for (const SkinType slot : {SkinType::Hat, SkinType::Cloth, SkinType::Shoes}) {
    // A Common hat and Epic shoes add up to 3 + 27 = 30. Since the lowest grade counts 3, a sum of
    // 0 means that no slot counted.
    if (const SkinInfo* worn = CurOfType(slot)) sum += GetGlobalBuffShowVal(worn->mRefSkin->SkinGrade);
  }
  return sum > 0.0f ? SkinTerms::Filled(SkinTerms::kEffectDesc, sum) : std::string();
}

std::vector<SkinInfo*> SkinLogic::RandomBox(int num, int probCommon, int probRare, int probEpic, int probLegndary) {
  std::vector<SkinInfo*> items;
  if (num <= 0) return items;
  // Summed in 64 bits, since four int weights can overflow an int; the range test then lets the
  // total be cast back without loss.
  const std::int64_t total = static_cast<std::int64_t>(probCommon) + probRare + probEpic + probLegndary;
  if (total <= 0 || total > std::numeric_limits<std::int32_t>::max()) {
    engine::Log::Error(engine::Culture::Format("RandomBox weights {0},{1},{2},{3} do not sum to a positive count",
                                               probCommon, probRare, probEpic, probLegndary));
    return items;
  }
  for (int i = 0; i < num; ++i) {
    // The draw falls in one of four bands laid end to end. Weights 70, 20, 8 and 2 give Common for
    // 0 to 69, Rare for 70 to 89 and Epic for 90 to 97, while 98 and 99 stay at Legendary.
    const std::int64_t x = engine::Random::Range(0, static_cast<std::int32_t>(total));
    SkinGrade grade = SkinGrade::Legendary;
    if (x < probCommon) {
      grade = SkinGrade::Common;
    } else if (x < static_cast<std::int64_t>(probCommon) + probRare) {
      grade = SkinGrade::Rare;
    } else if (x < static_cast<std::int64_t>(probCommon) + probRare + probEpic) {
      grade = SkinGrade::Epic;
    }
    engine::Log::Info(engine::Culture::Format("RandomBox val:{0},skinGrade:{1}", x, engine::EnumName(grade)));
    const RefSkin* row = RandomPickByGrade(grade);
    if (!row) {
      engine::Log::Error("RandomBox: the skin table has no row of grade " + engine::EnumName(grade));
      continue;
    }
    if (SkinInfo* added = AddItem(*row)) items.push_back(added);
  }
  return items;
}

std::vector<SkinInfo*> SkinLogic::SmallHatReward() {
  std::vector<SkinInfo*> items;
  for (int i = 0; i < 2; ++i) {
    // Each round draws afresh, so the same hat can come twice, as two items with their own IDs.
    const RefSkin* row = RandomPickByGradeAndType(SkinGrade::Common, SkinType::Hat);
    if (!row) {
      engine::Log::Error("SmallHatReward: the skin table has no Common hat");
      continue;
    }
    if (SkinInfo* added = AddItem(*row)) items.push_back(added);
  }
  return items;
}

SkinInfo* SkinLogic::AddItem(const RefSkin& refSkin) {
  DataMgr* dataMgr = DataMgr::Instance();
  // 0 is the empty slot, never an item.
  const int itemID = dataMgr ? dataMgr->NewItemID() : 0;
  if (itemID == 0) {
    engine::Log::Error(engine::Culture::Format("SkinLogic AddItem: no item ID for skin row {0}", refSkin.Index));
    return nullptr;
  }
  auto info = std::make_unique<SkinInfo>(*this, itemID);
  // The row index is set before the ID joins the stored list, from which the constructor later
  // rebuilds the items.
  info->SetSkinID(refSkin.Index);
  // Taken before the move empties info. It stays valid as mSkinInfos grows, because the vector
  // moves the unique_ptrs and not the items.
  SkinInfo* added = info.get();
  mSkinInfos.push_back(std::move(info));
  // The list is edited in place, hence the separate Save.
  mKeySkinItemIDs->MutableVal().push_back(itemID);
  mKeySkinItemIDs->Save();
  return added;
}

const RefSkin* SkinLogic::RandomPickByGrade(SkinGrade skinGrade) {
  return RandomRow([skinGrade](const RefSkin& row) { return row.SkinGrade == skinGrade; });
}

const RefSkin* SkinLogic::RandomPickByGradeAndType(SkinGrade skinGrade, SkinType skinType) {
  return RandomRow(
      [skinGrade, skinType](const RefSkin& row) { return row.SkinGrade == skinGrade && row.SkinType == skinType; });
}

// Touches only the ID list and the slots; mSkinInfos and each item's own row key stay as they are.
void SkinLogic::ClearData() {
  mKeySkinItemIDs->ClearData();
  mKeyCurHat->ClearData();
  mKeyCurCloth->ClearData();
  mKeyCurShoes->ClearData();
}

std::optional<SkinGrade> SkinLogic::WornGrade(SkinType slot) const {
  // The row can be read unchecked because CurOfType returns no item without one.
  if (const SkinInfo* worn = CurOfType(slot)) return worn->mRefSkin->SkinGrade;
  return std::nullopt;
}

}  // namespace Tidewell
