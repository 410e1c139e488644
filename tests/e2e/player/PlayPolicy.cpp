/*
 * Plays the park through its own widgets: each Act answers an open window, or else collects tips
 * and tries one purchase. Taps go through the pointer router or, for objects in the park, a ray
 * into UserDrag, and the session is then stepped so that the game can react. The purchase helpers
 * compare game state from before and after the taps, and count a purchase only when it changed.
 * Whatever did not work is kept as a miss.
 */
#include "e2e/player/PlayPolicy.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"
#include "park/economy/BufferMgr.h"
#include "park/economy/MainTaskMgr.h"
#include "park/economy/VaultInfo.h"
#include "park/economy/VaultMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/scene/BlockArtViews.h"
#include "park/scene/Factory.h"
#include "park/scene/GameViewMgr.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SeatTip.h"
#include "park/scene/UserDrag.h"
#include "park/ui/EnterNewFactoryWindow.h"
#include "park/ui/MainWindow.h"
#include "park/ui/NibEnterNewFactoryArtWin.h"
#include "park/ui/NibMainArtWin.h"
#include "park/ui/NibUpgradeValsArtViews.h"
#include "park/ui/NibVaultArtViews.h"
#include "park/ui/OfflineArtWin.h"
#include "park/ui/OfflineWindow.h"
#include "park/ui/UpgradeValsWindow.h"
#include "park/ui/VaultDetailWindow.h"
#include "park/ui/VaultItemCtrl.h"
#include "park/ui/VaultListWindow.h"
#include "e2e/player/GameSession.h"
#include "support/GoodPlayer.h"
#include "monetisation/fly/FlyArtRecords.h"
#include "monetisation/fly/FlyRewardWindow.h"
#include "monetisation/fly/FlyWrapperWindow.h"
#include "monetisation/rate/RateArtWin.h"
#include "monetisation/rate/RateWindow.h"
#include "ui/window/WindowMgr.h"

namespace playtest {

namespace {

using Tidewell::ProducerType;

// How long a player waits for a window to open or a panel to show before the next tap.
constexpr double kWindowWait = 0.5;
// The income the player goes by: what came in over the last five game minutes.
constexpr double kEarnWindowSecs = 300;

// The instance is fetched only when the window's name is in the open list, so null means not open.
// Callers ask again after a wait, since the window may have closed in the meantime.
template <typename T>
T* OpenWindowOf() {
  const auto& open = WindowMgr::Instance().mOpenWinNames;
  const std::string name = WindowMgr::WindowName<T>();
  return std::find(open.begin(), open.end(), name) != open.end() ? T::Instance() : nullptr;
}

// Takes null as not shown, so callers can pass a widget reference without checking it first.
bool Shown(const engine::Component* widget) { return widget && widget->sceneObject().IsActiveInTree(); }

// A ray straight down onto the middle of the object's collider.
std::optional<engine::Ray> RayOnto(const engine::SceneObject& object) {
  const engine::Collider* collider = object.GetComponent<engine::Collider>();
  if (!collider) return std::nullopt;
  const engine::Vec3 centre = (collider->boundsMin() + collider->boundsMax()) * 0.5f;
  // The ray starts 50 units above the centre: a collider reaching from y = 0 to y = 4 has its
  // centre at 2, so the ray starts at 52.
  return engine::Ray(centre + engine::Vec3{0, 50, 0}, {0, -1, 0});
}

Tidewell::Factory* View() {
  Tidewell::GameViewMgr* views = Tidewell::GameViewMgr::Instance();
  return views ? views->mCurFacView() : nullptr;
}

double Coins() { return Tidewell::CoinMgr::Instance()->mCoin(); }

}  // namespace

// The chain stops at the first step that used the turn, so nothing is bought while a window is
// being answered or a flyer taken. View() is checked here because CollectTips and LevelBlock use
// the park view without a check of their own. A vault comes before any other purchase, and one
// call buys at most one thing. The flag acting_ stays set throughout, including the frames that
// the helpers step.
bool PlayPolicy::Act() {
  acting_ = true;
  bool bought = false;
  if (!AnswerOfflineWindow() && !AnswerPopups() && View() && !(watchAds_ && TakeFlyer())) {
    CollectTips();
    if (watchAds_) TakeBoosts();
    bought = BuyVault() || BuyBest();
  }
  acting_ = false;
  return bought;
}

// Counts every miss but keeps only the text of the latest.
void PlayPolicy::Miss(const std::string& what) {
  ++misses_;
  lastMiss_ = what;
}

// Counts the tap even when it misses. No frame is stepped here, so a caller that needs the effect
// has to wait for it.
bool PlayPolicy::Tap(const engine::SceneObject& widget) {
  ++taps_;
  if (engine::PointerRouter::TapObject(widget)) return true;
  Miss("tap on " + widget.name() + " reached another widget");
  return false;
}

// Returns false only when the button stays disabled for the whole wait. If the pointer tap does
// not reach the button, it is submitted directly, and that counts as neither a miss nor a second
// tap.
bool PlayPolicy::Press(engine::Button& button) {
  ++taps_;
  // The panel lights its button within a refresh of the wallet; a player waits for it.
  for (double t = 0; !button.interactable() && t < kWindowWait; t += session_.frameTime()) session_.Step();
  if (!button.interactable()) return false;
  if (engine::PointerRouter::TapObject(button.sceneObject())) return true;
  button.OnSubmitted();
  return true;
}

// Park objects are not UI widgets, so the tap goes to UserDrag as a ray. overUI is handed on and
// decides what the tap may reach.
void PlayPolicy::TapWorld(const engine::SceneObject& object, bool overUI) {
  Tidewell::UserDrag* drag = engine::Scene::FindComponent<Tidewell::UserDrag>();
  const std::optional<engine::Ray> ray = RayOnto(object);
  ++taps_;
  if (!drag || !ray) {
    Miss("no tap handler or collider for " + object.name());
    return;
  }
  drag->Tap(*ray, overUI);
}

// Rounds up to whole frames: half a second at a frame time of 0.2 s takes three steps, or 0.6 s.
// The waiting is game time, and the game runs on during it.
void PlayPolicy::Wait(double seconds) {
  for (double t = 0; t < seconds; t += session_.frameTime()) session_.Step();
}

// Once the window is open with its art in place, the turn is used up, even if neither button could
// be tapped. The ad button is taken only when this player watches ads and it is showing.
bool PlayPolicy::AnswerOfflineWindow() {
  Tidewell::OfflineWindow* window = OpenWindowOf<Tidewell::OfflineWindow>();
  if (!window || !window->mArtWin) return false;
  TQArt::OfflineArtWin& art = *window->mArtWin;
  if (watchAds_ && Shown(art.btnAD.Get())) {
    Tap(art.btnAD->sceneObject());
  } else if (art.btnClose.Get()) {
    Tap(art.btnClose->sceneObject());
  }
  Wait(kWindowWait);
  return true;
}

// The rating and flyer reward windows come before the general loop because each has its own button
// to answer with. The loop would only look for a close button and so pass over the reward.
bool PlayPolicy::AnswerPopups() {
  if (RateWindow* rate = OpenWindowOf<RateWindow>()) {
    if (rate->mRateArtWin && rate->mRateArtWin->btnNo.Get()) Tap(rate->mRateArtWin->btnNo->sceneObject());
    Wait(kWindowWait);
    return true;
  }
  if (FlyRewardWindow* claim = OpenWindowOf<FlyRewardWindow>()) {
    if (claim->mFlyRewardArtWin) {
      TQArt::FlyRewardArtWin& art = *claim->mFlyRewardArtWin;
      if (Shown(art.btnSumit.Get())) {
        Tap(art.btnSumit->sceneObject());
      } else if (art.btnClose.Get()) {
        Tap(art.btnClose->sceneObject());
      }
    }
    Wait(kWindowWait);
    return true;
  }
  // Any other window over the main screen is closed with its close button.
  for (const std::string& name : WindowMgr::Instance().mOpenWinNames) {
    // These three may stay open during normal play; the flyer is left to TakeFlyer.
    if (name == "CoinWindow" || name == "MainWindow" || name == "FlyWrapperWindow") continue;
    BaseWindow* window = WindowMgr::Instance().mCachedWins.Find(name) ? WindowMgr::Instance().mCachedWins.Find(name)->Get() : nullptr;
    for (engine::Button* button : window ? window->sceneObject().FindComponentsBelow<engine::Button>() : std::vector<engine::Button*>{}) {
      if (button->sceneObject().name().find("Close") != std::string::npos) {
        Tap(button->sceneObject());
        Wait(kWindowWait);
        // Leaves the loop at once, because the wait may have changed the list of open windows
        // being walked.
        return true;
      }
    }
    Miss("a window without a close button is open: " + name);
    // With false the turn goes on to tips and purchases despite the open window; the miss is the
    // only trace of it.
    return false;
  }
  return false;
}

bool PlayPolicy::TakeFlyer() {
  FlyWrapperWindow* flyer = OpenWindowOf<FlyWrapperWindow>();
  // A flyer that is being recycled or does not show its reward button is left alone, and the turn
  // continues with tips and purchases.
  if (!flyer || flyer->isRecycle || !flyer->mFlyWrapperArtWin || !Shown(flyer->mFlyWrapperArtWin->btnReward.Get())) {
    return false;
  }
  // Boosts only: coin gifts are not part of this player's game.
  if (flyer->curRewardType != FlyRewardType::Boost && flyer->curRewardType != FlyRewardType::Profit) return false;
  // It drifts while a tap waits for the next frame, so the player selects it and submits.
  ++taps_;
  engine::PointerRouter::SetSelected(&flyer->mFlyWrapperArtWin->btnReward->sceneObject());
  engine::PointerRouter::Submit();
  Wait(kWindowWait);
  return true;
}

void PlayPolicy::CollectTips() {
  Tidewell::Factory* view = View();
  // The bubbles are gathered first and tapped afterwards, so that no tap can change the producer
  // map while it is being walked.
  std::vector<const engine::SceneObject*> bubbles;
  for (const auto& [id, seat] : view->mProducers()) {
    const Tidewell::SeatTip* tip = seat->mSeatTip();
    if (tip && tip->mTipVal() > 0 && Shown(tip)) bubbles.push_back(&tip->sceneObject());
  }
  // Over the UI a tap reaches the bubbles alone, so no block panel opens on the way.
  for (const engine::SceneObject* bubble : bubbles) TapWorld(*bubble, true);
}

// A boost that is already running is not tapped again. Both offers can be taken in the same turn,
// since neither tap ends it.
void PlayPolicy::TakeBoosts() {
  Tidewell::MainWindow* main = Tidewell::MainWindow::Instance();
  Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::Instance();
  if (!main || !main->mArtWin || !buffs) return;
  TQArt::NibMainArtWin& art = *main->mArtWin;
  const auto offered = [](TQArt::TimeBtnArtView* view) { return view && Shown(view->btnMain.Get()); };
  if (!buffs->BoostOpen() && offered(art.btnBoost.Get())) Tap(art.btnBoost->btnMain->sceneObject());
  if (!buffs->ProfitOpen() && offered(art.btnProfit.Get())) Tap(art.btnProfit->btnMain->sceneObject());
}

// Returns true only when the current park ID has changed. Taps alone prove nothing, so the ID is
// noted before the first one and compared after the last.
bool PlayPolicy::EnterNextPark() {
  Tidewell::FactoryDataMgr& parks = *Tidewell::FactoryDataMgr::Instance();
  if (!parks.CanEnterNextWorld().mSuccess) return false;
  Tidewell::MainWindow* main = Tidewell::MainWindow::Instance();
  if (!main || !main->mArtWin || !Shown(main->mArtWin->btnNext.Get())) return false;
  const int park = parks.mCurFacID();
  Tap(main->mArtWin->btnNext->sceneObject());
  Wait(kWindowWait);
  Tidewell::EnterNewFactoryWindow* window = OpenWindowOf<Tidewell::EnterNewFactoryWindow>();
  if (!window || !window->mArtWin || !window->mArtWin->btnEnter.Get()) {
    Miss("the next-park window did not open");
    return false;
  }
  Tap(window->mArtWin->btnEnter->sceneObject());
  Wait(kWindowWait);
  if (parks.mCurFacID() == park) {
    Miss("the next-park window did not enter the park");
    // The window is looked up again before its close button is used, because it may have closed
    // during the wait.
    if (OpenWindowOf<Tidewell::EnterNewFactoryWindow>()) Tap(window->mArtWin->btnClose->sceneObject());
    return false;
  }
  ++purchases_;
  return true;
}

// Picks a vault from the data first and only then walks through the windows: list, cell, detail,
// buy, close both. Without a vault to buy it returns false before any tap, which lets Act go on to
// BuyBest.
bool PlayPolicy::BuyVault() {
  Tidewell::VaultMgr* vaults = Tidewell::VaultMgr::Instance();
  Tidewell::MainWindow* main = Tidewell::MainWindow::Instance();
  if (!vaults || !main || !main->mArtWin || !Shown(main->mArtWin->btnVault.Get())) return false;
  // The next vault in unlock order first, then the lowest level that can rise.
  int pick = -1;
  int lowest = std::numeric_limits<int>::max();
  const auto& list = vaults->mInfoList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    Tidewell::VaultInfo& vault = *list[i];
    if (vault.mCanUnlock().mSuccess) {
      // The first vault that can be unlocked wins over any upgrade already picked: with an upgrade
      // found at index 0 and an unlock at index 3, the pick is 3.
      pick = static_cast<int>(i);
      break;
    }
    // The strict comparison keeps the earlier vault on a tie, so upgradable levels 5, 3, 3 give
    // index 1.
    if (vault.mCanUpgrade().mSuccess && vault.mLevel() < lowest) {
      lowest = vault.mLevel();
      pick = static_cast<int>(i);
    }
  }
  if (pick < 0) return false;
  Tidewell::VaultInfo& vault = *list[static_cast<std::size_t>(pick)];
  const int levelBefore = vault.mLevel();
  Tap(main->mArtWin->btnVault->sceneObject());
  Wait(kWindowWait);
  Tidewell::VaultListWindow* grid = OpenWindowOf<Tidewell::VaultListWindow>();
  // The same index is used in the data list and the view list, so both must hold the vaults in the
  // same order. The bound check covers a grid with too few cells.
  if (!grid || static_cast<std::size_t>(pick) >= grid->mViewList.size()) {
    Miss("the vault window did not open");
    return false;
  }
  if (TQArt::NibVaultGridItemArtView* cell = grid->mViewList[static_cast<std::size_t>(pick)]->mArtView.Get()) {
    Tap(cell->mBtnMain->sceneObject());
    Wait(kWindowWait);
  }
  if (Tidewell::VaultDetailWindow* detail = OpenWindowOf<Tidewell::VaultDetailWindow>()) {
    Tap(detail->mArtWin->mBtnMain->sceneObject());
    Wait(kWindowWait);
    Tap(detail->mArtWin->mBtnClose->sceneObject());
    Wait(kWindowWait);
  }
  if (grid->mArtWin) Tap(grid->mArtWin->mBtnClose->sceneObject());
  Wait(kWindowWait);
  // The level is the test for unlocks and upgrades alike, so an unlock counts as bought only if it
  // changes the level too.
  if (vault.mLevel() == levelBefore) {
    Miss("vault " + std::to_string(pick + 1) + " was not bought");
    return false;
  }
  ++purchases_;
  return true;
}

// Measures income from the growth of the park's coin total, with one sample added per call.
// Samples are dropped from the front only while the second one is still at least 300 s old, so a
// full window never shrinks below 300 s. With samples every 100 s from 0 to 400, the front becomes
// the one at 100; a total rising from 6000 there to 15000 at 400 gives 30 per second.
double PlayPolicy::EarnRate() {
  Tidewell::FactoryInfo& park = *Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo();
  const double now = session_.elapsed();
  const double total = park.mCoinBean().mTotal();
  // A new park or a total that went down breaks the series, and a difference across the break
  // would mean nothing, so measuring starts afresh.
  if (earned_.empty() || earned_.back().park != park.mRefFactoryID() || total < earned_.back().total) earned_.clear();
  earned_.push_back({now, total, park.mRefFactoryID()});
  while (earned_.size() > 2 && now - earned_[1].time >= kEarnWindowSecs) earned_.pop_front();
  const double span = now - earned_.front().time;
  // Until a minute has been seen, the park's own figure.
  if (span < kEarnWindowSecs / 5) return park.IncomeBasePerSec();
  // The span is at least 60 s here, so the division cannot be by zero.
  return (total - earned_.front().total) / span;
}

// When the chosen purchase costs more than the coins at hand, nothing is bought and no cheaper one
// is looked for, so the player saves up for it.
bool PlayPolicy::BuyBest() {
  Tidewell::FactoryDataMgr& parks = *Tidewell::FactoryDataMgr::Instance();
  const parkgain::Purchase next = parkgain::NextPurchase(parks, *Tidewell::MainTaskMgr::Instance(), Coins(), EarnRate());
  if (next.kind == parkgain::Purchase::Kind::None || Coins() < next.cost) return false;
  switch (next.kind) {
    case parkgain::Purchase::Kind::Task: return BuyTask();
    // The block pointer is read only for this kind of purchase.
    case parkgain::Purchase::Kind::Block: return LevelBlock(static_cast<int>(next.block->mProducerType()));
    default: return EnterNextPark();
  }
}

// The task is fetched before the window opens and checked at the end. The tap goes to a row chosen
// by its place on the screen, so the purchase counts only if that row belongs to the park's first
// task.
bool PlayPolicy::BuyTask() {
  Tidewell::FactoryInfo& park = *Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo();
  Tidewell::MainTaskInfo* task = Tidewell::MainTaskMgr::Instance()->FirstTaskOfFacID(park.mRefFactoryID());
  Tidewell::MainWindow* main = Tidewell::MainWindow::Instance();
  if (!task || !main || !main->mArtWin || !main->mArtWin->btnUpgrade.Get()) return false;
  Tap(main->mArtWin->btnUpgrade->sceneObject());
  Wait(kWindowWait);
  Tidewell::UpgradeValsWindow* window = OpenWindowOf<Tidewell::UpgradeValsWindow>();
  if (!window) {
    Miss("the task window did not open");
    return false;
  }
  // The cheapest task is the top row.
  TQArt::NibUpgradeValsItemArtView* top = nullptr;
  // Starts at the lowest float, so the first row is taken whatever its height. A larger y is
  // higher up: of rows at 300, 420 and 180, the one at 420 is the top.
  float topY = -std::numeric_limits<float>::max();
  for (TQArt::NibUpgradeValsItemArtView* row : window->sceneObject().FindComponentsBelow<TQArt::NibUpgradeValsItemArtView>()) {
    const engine::UiRect* rect = row->sceneObject().GetComponent<engine::UiRect>();
    // A row without a UiRect is placed by its object position instead.
    const float y = rect ? rect->ScreenCenter().y : row->sceneObject().position().y;
    if (y > topY) {
      topY = y;
      top = row;
    }
  }
  if (top && top->btnFreeUpgrade.Get()) Tap(top->btnFreeUpgrade->sceneObject());
  Wait(kWindowWait);
  // The purchase may have closed the window by itself, so it is looked up once more before its
  // close button is tapped.
  if (OpenWindowOf<Tidewell::UpgradeValsWindow>() && window->mArtWin) Tap(window->mArtWin->btnClose->sceneObject());
  Wait(kWindowWait);
  if (!task->mIsFinished()) {
    Miss("task " + std::to_string(task->mRefTaskItem().Index) + " was not bought");
    return false;
  }
  ++purchases_;
  return true;
}

// Handles both the unlock of a locked block and the next level of an unlocked one. Which of the
// two it is gets decided before any tap, and that picks the panel whose button is pressed.
bool PlayPolicy::LevelBlock(int type) {
  Tidewell::Factory* view = View();
  const auto producerType = static_cast<ProducerType>(type);
  Tidewell::ProducerBlock* block = view->GetBlock(producerType);
  Tidewell::ProducerBlockInfo* info = Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo()->BlockOfType(producerType);
  if (!block || !info) return false;
  const bool unlocked = info->mIsUnlocked();
  const int level = info->mLevel();
  // The panel may already be showing, in which case the block is not tapped again.
  if (!block->mIsUIShow) {
    TapWorld(block->sceneObject(), false);
    Wait(kWindowWait);
  }
  engine::Button* button = unlocked ? (block->mNibBlockUnlockArtView ? block->mNibBlockUnlockArtView->mUpgrade.Get() : nullptr)
                                    : (block->mNibBlockLockArtView ? block->mNibBlockLockArtView->mUnlockedBtn.Get() : nullptr);
  if (!block->mIsUIShow || !button) {
    Miss("the panel of block " + std::to_string(type) + " did not open");
    return false;
  }
  // The result of Press is not needed: a button that stayed disabled leaves the block unchanged,
  // and the check below records the miss.
  Press(*button);
  // A tap lands with the next frame's input.
  const auto unchanged = [&] { return info->mIsUnlocked() == unlocked && info->mLevel() == level; };
  // Stops at the first frame that shows a change, so a purchase that lands quickly does not use up
  // the whole wait.
  for (double t = 0; unchanged() && t < kWindowWait; t += session_.frameTime()) session_.Step();
  if (unchanged()) {
    Miss("block " + std::to_string(type) + " was not bought");
    return false;
  }
  ++purchases_;
  return true;
}

}  // namespace playtest
