#pragma once
// One row of the shop table "Refdata/Shop": how the item is paid, what it grants, its amounts, icon and
// title term.

#include <optional>
#include <string>
#include <string_view>

#include "framework/refdata/RefBase.h"
#include "monetisation/RewardTypes.h"

namespace engine {
struct Sprite;
}

class RefShop : public RefBase {
 public:
  static constexpr std::string_view kTablePath = "Refdata/Shop";

  // The big boxes, small boxes and diamonds of a box offer.
  struct BoxOfferParts {
    int bigBoxes = 0;
    int smallBoxes = 0;
    int diamonds = 0;
  };

  // Why a row cannot be granted: the column at fault and the reason.
  struct Fault {
    std::string_view column;
    std::string reason;
  };

  int ItemId = 0;
  ::CostType CostType = ::CostType::None;
  ::RewardType RewardType = ::RewardType::TimeWarp;
  int Cost = 0;
  std::string CostParam;
  int Value = 0;
  std::string ValueParam;
  std::string IconStr;
  std::string Desc;

  inline static RefDictionary<int, RefShop> cacheMap;

  std::string_view GetFirstKeyName() const override { return "ItemId"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The icon under the project's "RefTextures/"; null when there is none.
  const engine::Sprite* ProjectIcon() const;

  // ValueParam as three whole numbers of 0 or more joined by "_"; none otherwise.
  std::optional<BoxOfferParts> BoxOffer() const;
  // None when the row can be granted; else what stops it (an unknown cost or reward kind, a box offer
  // without its three numbers, a boost without a length).
  const std::optional<Fault>& GrantFault() const { return mGrantFault; }

  // The row, or null after logging "error RefShop key:" and the id.
  static const RefShop* GetRef(int itemID);
  static void Reset() { cacheMap.Clear(); }

 private:
  std::optional<Fault> FindGrantFault(std::string_view costCell, std::string_view rewardCell) const;

  std::optional<Fault> mGrantFault;
};
