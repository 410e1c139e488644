/*
 * Registers the two art records as components and ties each template field name to the member it
 * fills.
 */
#include "monetisation/fly/FlyArtRecords.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<FlyWrapperArtWin> registerFlyWrapperArtWin;
// Constructed during static initialisation, so registration needs no explicit call.
const engine::ComponentRegistrar<FlyRewardArtWin> registerFlyRewardArtWin;
}  // namespace

// The strings are the lookup names and the second arguments the targets. A member can be renamed
// freely in code, but a changed string no longer matches templates that use the old name.
void FlyWrapperArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mFlyRewardTrans", mFlyRewardTrans);
  fields("btnReward", btnReward);
  fields("rewardModelContainer", rewardModelContainer);
  fields("trailRenderer", trailRenderer);
  fields("meshRenderers", meshRenderers);
}

void FlyRewardArtWin::BindFields(engine::TemplateFields& fields) {
  fields("bg", bg);
  fields("btnClose", btnClose);
  fields("txtTitle", txtTitle);
  fields("imgIcon", imgIcon);
  fields("mContainerOfHeroModel", mContainerOfHeroModel);
  fields("txtDesc", txtDesc);
  fields("txtReward", txtReward);
  fields("txtDiamondReward", txtDiamondReward);
  fields("btnSumit", btnSumit);
  // Keep the spelling of these names exactly, including the lower-case p in Sprite_FLY_profit;
  // each must agree with its template field.
  fields("Sprite_FLY_Coin", Sprite_FLY_Coin);
  fields("CoinTitle", CoinTitle);
  fields("Sprite_FLY_AutoCollect", Sprite_FLY_AutoCollect);
  fields("AutoCollectTitle", AutoCollectTitle);
  fields("AutoCollectDesc", AutoCollectDesc);
  fields("Sprite_FLY_Boost", Sprite_FLY_Boost);
  fields("BoostTitle", BoostTitle);
  fields("BoostDesc", BoostDesc);
  fields("Sprite_FLY_AddRunner", Sprite_FLY_AddRunner);
  fields("AddRunnerTitle", AddRunnerTitle);
  fields("AddRunnerDesc", AddRunnerDesc);
  fields("Sprite_FLY_profit", Sprite_FLY_profit);
  fields("ProfitTitle", ProfitTitle);
  fields("ProfitDesc", ProfitDesc);
}

}  // namespace TQArt
