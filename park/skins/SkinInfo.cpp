/*
 * Ties an item's ID to its skin row and its buff, and moves the item in and out of the worn slots.
 * The row index lives in a stored key with mRefSkin as the row looked up from it, and SetSkinID
 * changes both together. Whether the item is worn is not kept here: it is read from and written to
 * SkinLogic's slot keys, which hold item IDs.
 */
#include "park/skins/SkinInfo.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/events/EventManager.h"
#include "park/skins/SkinLogic.h"
#include "park/skins/SkinTerms.h"
#include "shell/events/ParkEvents.h"

namespace Tidewell {
namespace {

// Rows: buff types in member order; columns: Rare, Epic, Legendary.
constexpr float kBuffVals[4][3] = {
    {0.25f, 0.33f, 0.4f},
    {0.2f, 0.25f, 0.3f},
    {0.05f, 0.1f, 0.15f},
    {0.3f, 0.5f, 0.75f},
};

}  // namespace

// Members are built in the order the class declares them, so mKeySkinID has to stay ahead of
// mRefSkin, whose lookup reads it.
SkinInfo::SkinInfo(SkinLogic& skinLogic, int itemID)
    : mSkinLogic(skinLogic),
      mItemID(itemID),
      mKeySkinID(std::make_unique<Pebblekit::IntCfgKey>(engine::Culture::Format("Skin_{0}_SkinID", itemID), 0)),
      mRefSkin(RefSkin::GetRef(mKeySkinID->Val())),
      mSkinBuffType(RandomSkinBuffType()) {}

int SkinInfo::mSkinID() const { return mKeySkinID->Val(); }

void SkinInfo::SetSkinID(int skinID) {
  mKeySkinID->SetVal(skinID);
  mRefSkin = RefSkin::GetRef(skinID);
}

SkinBuffType SkinInfo::RandomSkinBuffType() {
  // Draws 0, 1 or 2, the upper bound being left out. PerfectProduct is never drawn, but its row in
  // kBuffVals keeps MoveFaster's row in line with the enum.
  switch (engine::Random::Range(0, 3)) {
    case 0:
      return SkinBuffType::ProducerFaster;
    case 1:
      return SkinBuffType::Goldfinger;
    default:
      return SkinBuffType::MoveFaster;
  }
}

bool SkinInfo::mIsEquiped() const {
  // Compares item IDs and not row indices, so of two items showing the same row only the one put
  // on counts as worn.
  return mSkinLogic.mKeyCurHat->Val() == mItemID || mSkinLogic.mKeyCurCloth->Val() == mItemID ||
         mSkinLogic.mKeyCurShoes->Val() == mItemID;
}

float SkinInfo::GetBuffVal() const {
  if (!mRefSkin || mRefSkin->SkinGrade == SkinGrade::Common) return 0.0f;
  const int grade = static_cast<int>(mRefSkin->SkinGrade);
  const int type = static_cast<int>(mSkinBuffType);
  if (grade < 1 || grade > 3 || type < 0 || type > 3) return 0.0f;
  // The columns start at Rare, hence grade - 1: an Epic item (2) with MoveFaster (3) reads
  // kBuffVals[3][1], which is 0.5.
  return kBuffVals[type][grade - 1];
}

std::string SkinInfo::mSkinBuffDesc() const {
  if (!mRefSkin || mRefSkin->SkinGrade == SkinGrade::Common) return {};
  // The share becomes a percentage for the text: 0.5 shows as 50.
  return SkinTerms::Filled(SkinTerms::BuffTerm(mSkinBuffType), GetBuffVal() * 100.0f);
}

std::string SkinInfo::mSkinGlobalBuffDesc() const {
  // Already a percentage, so it is not multiplied by 100 as the personal buff is.
  const float shown = mRefSkin ? SkinLogic::GetGlobalBuffShowVal(mRefSkin->SkinGrade) : 0.0f;
  return SkinTerms::Filled(SkinTerms::kGlobalBuffDesc, shown);
}

void SkinInfo::Wear() {
  if (!mRefSkin) {
    engine::Log::Error(engine::Culture::Format("SkinInfo Wear: item {0} has no skin row {1}", mItemID, mSkinID()));
    return;
  }
  // Overwrites whichever item the slot held, so no Unwear is needed first.
  mSkinLogic.SlotKey(mRefSkin->SkinType).SetVal(mItemID);
  Pebblekit::EventManager::Broadcast(LGEventSkinChange{});
}

void SkinInfo::Unwear() {
  if (mRefSkin) {
    Pebblekit::IntCfgKey& slot = mSkinLogic.SlotKey(mRefSkin->SkinType);
    // Another item worn in the same slot stays on.
    if (slot.Val() == mItemID) slot.SetVal(0);
  }
  Pebblekit::EventManager::Broadcast(LGEventSkinChange{});
}

}  // namespace Tidewell
