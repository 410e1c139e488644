/*
 * Offers one flying reward and pays it once its ad has succeeded. OpenWindow fills the content
 * before showing it, and Fill fixes the kind and the amounts in curRewardType, reward and
 * mDiamonReward, which the later click and payout read. From there the path splits: closing the
 * window hands the offer to the side button in FlyMgr, while a successful ad pays through
 * SuccessAD and takes that button down.
 */
#include "monetisation/fly/FlyRewardWindow.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "monetisation/fly/FlyMgr.h"
#include "park/economy/BufferMgr.h"
#include "park/economy/EconomyTuning.h"
#include "park/economy/VaultMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/ui/ShowObject.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/ScriptLocalization.h"
#include "shell/events/BoostEvents.h"
#include "shell/events/MoneyEvents.h"

using Tidewell::SetShown;

namespace {

const engine::ComponentRegistrar<FlyRewardWindow> registerFlyRewardWindow;

// The switch is tested before Instance, and callers treat null as a missing feature with their own
// fallback.
Tidewell::BufferMgr* Buffs() { return Tidewell::BufferMgr::IsEnabled ? Tidewell::BufferMgr::Instance() : nullptr; }

Tidewell::VaultMgr* Vaults() { return Tidewell::VaultMgr::IsEnabled ? Tidewell::VaultMgr::Instance() : nullptr; }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void FlyRewardWindow::OpenWindow(FlyRewardType type) {
  FlyRewardWindow* window = Instance();
  if (!window) {
    engine::Log::Error("FlyRewardWindow: no window to offer the reward");
    return;
  }
  // Filling comes first so the window never appears with the previous offer's text or amounts.
  window->Fill(type);
  BaseWindowWrapper::OpenWindow();
}

CommonAdType FlyRewardWindow::AdTypeOf(FlyRewardType type) {
  switch (type) {
    case FlyRewardType::AddHero: return CommonAdType::CommonAD_Fly_AddHero;
    case FlyRewardType::AutoCollect: return CommonAdType::CommonAD_Fly_AutoCollect;
    case FlyRewardType::Boost: return CommonAdType::CommonAD_Fly_Boost;
    case FlyRewardType::Coin: return CommonAdType::CommonAD_Fly_Coin;
    case FlyRewardType::Profit: return CommonAdType::CommonAD_Fly_Profit;
  }
  // Reached only for a value outside the enumeration, since each kind returns above.
  return CommonAdType::CommonAD_Default;
}

void FlyRewardWindow::Fill(FlyRewardType type) {
  curRewardType = type;
  // The window object is reused, so both amounts are cleared; otherwise diamonds won with an
  // earlier coin offer would show up under another kind.
  reward = 0.0;
  mDiamonReward = 0;
  if (type == FlyRewardType::Coin) {
    Tidewell::VaultMgr* vaults = Vaults();
    const float valueMulti = vaults ? vaults->mEffectVal(Tidewell::VaultType::GiftValueMulti) : 1.0f;
    // The base income per second is multiplied by a fixed number of seconds and the gift
    // multiplier, so income of 10 with a multiplier of 1.5 gives 15 times kCoinIncomeSecs. The
    // result is stored, so the claim pays the amount shown even if income changes meanwhile.
    reward = Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * kCoinIncomeSecs * static_cast<double>(valueMulti);
    Tidewell::VaultInfo* chance = vaults ? vaults->VaultOfType(Tidewell::VaultType::GiftDiamondChance) : nullptr;
    // The chance is asked once per offer and its outcome kept, so the label and the payout agree.
    if (chance && chance->mIsSuccessByChance()) mDiamonReward = kDiamondReward;
  }
  TQArt::FlyRewardArtWin* art = mFlyRewardArtWin;
  // The amounts are settled before this return, so they are valid even without an art record.
  if (!art) return;
  SetShown(art->mContainerOfHeroModel.Get(), false);
  SetShown(art->imgIcon.Get(), true);
  SetShown(art->txtReward.Get(), type == FlyRewardType::Coin);
  SetShown(art->txtDesc.Get(), type != FlyRewardType::Coin);
  SetShown(art->txtDiamondReward.Get(), mDiamonReward > 0);
  if (mDiamonReward > 0) SetText(art->txtDiamondReward, engine::Culture::FormatInt(mDiamonReward));

  const Tidewell::BufferMgr* buffs = Buffs();
  std::string title;
  std::string desc;
  const engine::Sprite* icon = nullptr;
  switch (type) {
    case FlyRewardType::AddHero:
      // The park supplies no hero level in this product, so the kind is never offered.
      title = ScriptLocalization::Add();
      desc = engine::Culture::Format(ScriptLocalization::Add__0__Level_Ball_(), 0);
      icon = art->Sprite_FLY_AddRunner;
      break;
    case FlyRewardType::AutoCollect:
      title = ScriptLocalization::Auto_Collect();
      desc = engine::Culture::Format(ScriptLocalization::Auto_Collect_For__0__Secs_(),
                                     buffs ? buffs->mRealMaxAutoCollectTime : 0.0f);
      icon = art->Sprite_FLY_AutoCollect;
      break;
    case FlyRewardType::Boost:
      title = ScriptLocalization::Boost();
      desc = engine::Culture::Format(ScriptLocalization::SPEED_UP_FOR__0__SEC_(),
                                     buffs ? buffs->mRealMaxBoostTime : 0.0f);
      icon = art->Sprite_FLY_Boost;
      break;
    case FlyRewardType::Coin:
      title = ScriptLocalization::Free_Cash();
      // Coin writes its own label and leaves desc empty, which is why txtDesc is skipped after the
      // switch.
      SetText(art->txtReward, FrameworkUtil::ShortStr(reward));
      icon = art->Sprite_FLY_Coin;
      break;
    case FlyRewardType::Profit:
      title = ScriptLocalization::PROFIT();
      desc = engine::Culture::Format(ScriptLocalization::PROFIT_X2_For__0__SEC_(),
                                     Tidewell::EconomyTuning::Read().MaxProfitSecs);
      icon = art->Sprite_FLY_profit;
      break;
  }
  SetText(art->txtTitle, title);
  if (type != FlyRewardType::Coin) SetText(art->txtDesc, desc);
  if (engine::Image* image = art->imgIcon.Get()) image->SetSprite(icon);
}

void FlyRewardWindow::InitCtrl() { mFlyRewardArtWin = GetComponent<TQArt::FlyRewardArtWin>(); }

void FlyRewardWindow::OnPreOpen() {
  engine::SceneObject* bg = mFlyRewardArtWin ? mFlyRewardArtWin->bg.Get() : nullptr;
  if (!bg) return;
  // The background must start at zero for the growth to show. Real time keeps a paused or slowed
  // game clock from holding it there.
  bg->SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::Tweens::Scale(*bg, 1.0f, kBgOpenSecs).UseRealTime();
}

void FlyRewardWindow::InitMsg() {
  if (!mFlyRewardArtWin) return;
  if (engine::Button* ad = mFlyRewardArtWin->btnSumit.Get()) ad->onClick.Add({this, &FlyRewardWindow::OnAdClick});
  if (engine::Button* close = mFlyRewardArtWin->btnClose.Get()) {
    close->onClick.Add({this, &FlyRewardWindow::OnCloseClick});
  }
}

void FlyRewardWindow::ClearMsg() {
  if (!mFlyRewardArtWin) return;
  // Each handler has to name the same object and method as in InitMsg, or it stays attached and a
  // later opening adds a second one.
  if (engine::Button* ad = mFlyRewardArtWin->btnSumit.Get()) ad->onClick.Remove({this, &FlyRewardWindow::OnAdClick});
  if (engine::Button* close = mFlyRewardArtWin->btnClose.Get()) {
    close->onClick.Remove({this, &FlyRewardWindow::OnCloseClick});
  }
}

void FlyRewardWindow::OnAdClick() {
  engine::Log::Info("OnAdClick");
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    // Nothing is paid here; the payout waits for the ad layer to call SuccessAD.
    dataMgr->ShowRewardAD(AdTypeOf(curRewardType), {this, &FlyRewardWindow::SuccessAD});
  }
}

void FlyRewardWindow::OnCloseClick() {
  CloseWindow();
  // Declining keeps the offer alive as a side button. OpenFlyBtn refuses a disabled kind, and a
  // button already on screen keeps its running time.
  if (FlyMgr* fly = FlyMgr::IsEnabled ? FlyMgr::Instance() : nullptr) fly->OpenFlyBtn(curRewardType);
}

void FlyRewardWindow::SuccessAD() {
  // An ad result that arrives after the window has closed pays nothing.
  if (!hasOpen) return;
  Tidewell::BufferMgr* buffs = Buffs();
  switch (curRewardType) {
    case FlyRewardType::AddHero:
      Pebblekit::EventManager::Broadcast(UIEventSummonHeroByAD{});
      break;
    case FlyRewardType::AutoCollect:
      if (buffs) buffs->OpenAutoCollect();
      break;
    case FlyRewardType::Boost:
      if (buffs) buffs->OpenBoost();
      break;
    case FlyRewardType::Profit:
      if (buffs) buffs->OpenProfitBuff(Tidewell::BufferMgr::kMaxProfitGrant);
      break;
    case FlyRewardType::Coin: {
      // The icons start from the ad button, or from the window's own object when the button is
      // missing, so from is never null.
      const engine::SceneObject* from = mFlyRewardArtWin && mFlyRewardArtWin->btnSumit
                                            ? &mFlyRewardArtWin->btnSumit->sceneObject()
                                            : &sceneObject();
      Tidewell::CoinMgr* coins = Tidewell::CoinMgr::IsEnabled ? Tidewell::CoinMgr::Instance() : nullptr;
      // The event is not given the reward amount; the balance is credited separately by AddCoin,
      // which is skipped when the coin manager is off.
      Pebblekit::EventManager::Broadcast(LGCoinFly(Tidewell::CurrencyType::Coin, from->position(), kCoinFlyIcons));
      if (coins) coins->AddCoin(reward);
      if (mDiamonReward > 0) {
        Pebblekit::EventManager::Broadcast(
            LGCoinFly(Tidewell::CurrencyType::Diamond, from->position(), kDiamondFlyIcons));
        if (coins) coins->AddDiamond(mDiamonReward);
      }
      break;
    }
  }
  CloseWindow();
  // The offer is used up, so its side button goes too, whether or not it was showing.
  if (FlyMgr* fly = FlyMgr::IsEnabled ? FlyMgr::Instance() : nullptr) fly->CloseFlyBtn(curRewardType);
}
