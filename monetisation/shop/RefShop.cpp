/*
 * Loads shop table rows and judges once, at load time, whether each can be granted. LoadByLine
 * copies the cells into fields, then FindGrantFault checks them and the verdict stays in
 * mGrantFault, which the data check and the buy flow read later. BoxOffer parses ValueParam anew
 * on each call, so the load check and the grant itself use one rule. Rows live in the static
 * cacheMap until Reset clears it.
 */
#include "monetisation/shop/RefShop.h"

#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "framework/singleton/SingletonRegistry.h"
#include "framework/util/TextSplit.h"
#include "park/economy/BufferMgr.h"
#include "shell/GameLaunch.h"
#include "shell/StartupScene.h"

void RefShop::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefShop::Reset);
  RefBase::LoadByLine(row, rowLine);
  ItemId = GetInt("ItemId");
  CostType = GetEnum<::CostType>("CostType");
  RewardType = GetEnum<::RewardType>("RewardType");
  Cost = GetInt("Cost");
  CostParam = GetString("CostParam");
  Value = GetInt("Value");
  ValueParam = GetString("ValueParam");
  IconStr = GetString("IconStr");
  Desc = GetString("Desc");
  // Has to come last: the check reads RewardType, Value and ValueParam from the fields set above.
  // The raw cells go in too, because the enum fields do not keep the text of a kind that failed to
  // parse.
  mGrantFault = FindGrantFault(GetString("CostType"), GetString("RewardType"));
}

// The first fault found is the one reported. Both kinds are checked before the amounts, since
// RewardType decides what Value and ValueParam must hold.
std::optional<RefShop::Fault> RefShop::FindGrantFault(std::string_view costCell, std::string_view rewardCell) const {
  if (!engine::ParseEnum<::CostType>(costCell)) {
    return Fault{"CostType", engine::Culture::Format("\"{0}\" is not a cost kind", costCell)};
  }
  if (!engine::ParseEnum<::RewardType>(rewardCell)) {
    return Fault{"RewardType", engine::Culture::Format("\"{0}\" is not a reward kind", rewardCell)};
  }
  if (RewardType == ::RewardType::BoxOffer && !BoxOffer()) {
    return Fault{"ValueParam", engine::Culture::Format(
                                   "\"{0}\" is not three whole numbers (big boxes_small boxes_diamonds)", ValueParam)};
  }
  const bool timedBoost = RewardType == ::RewardType::Boost || RewardType == ::RewardType::BoostX5;
  if (timedBoost && !Tidewell::BufferMgr::IsGrantSecs(Value)) {
    return Fault{"Value", engine::Culture::Format("{0} is not a boost length in seconds", Value)};
  }
  return std::nullopt;
}

// "1_2_50" gives 1 big box, 2 small boxes and 50 diamonds. "1_2" has two pieces and "1_-2_50" a
// negative one, so both give none; no partly filled result comes back.
std::optional<RefShop::BoxOfferParts> RefShop::BoxOffer() const {
  const std::vector<std::string_view> pieces = SplitAt(ValueParam, '_');
  if (pieces.size() != 3) return std::nullopt;
  int numbers[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<std::int32_t> number = engine::Culture::ParseInt(pieces[i]);
    if (!number || *number < 0) return std::nullopt;
    numbers[i] = *number;
  }
  return BoxOfferParts{numbers[0], numbers[1], numbers[2]};
}

const engine::Sprite* RefShop::ProjectIcon() const {
  if (const Tidewell::GameLaunch* launch = Tidewell::GameLaunch::Instance()) return launch->ProjectRefTexture(IconStr);
  return engine::Sprites::Find(std::string(Tidewell::kProjectShortName) + "/RefTextures/" + IconStr);
}

// The pointer is borrowed from cacheMap and must not be used after Reset.
const RefShop* RefShop::GetRef(int itemID) {
  if (const auto* row = cacheMap.Find(itemID)) return row->get();
  engine::Log::Error(engine::Culture::Format("error RefShop key:{0}", itemID));
  return nullptr;
}
