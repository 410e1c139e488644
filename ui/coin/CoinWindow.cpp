/*
 * Shows the wallet's coins and diamonds as short text and answers fly events with bursts of icons.
 * Both change events lead to Refresh, which reads the wallet again and ignores the event's data. A
 * fly event picks a target icon and a sprite by currency, and ShowFlyEffect then takes pooled
 * icons that move and recycle themselves. The art record found in InitCtrl supplies the labels and
 * targets, so InitCtrl has to run first.
 */
#include "ui/coin/CoinWindow.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/CameraMgr.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "park/model/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/MoneyEvents.h"
#include "ui/coin/FxCoinProxy.h"
#include "ui/window/UIRootTwoD.h"

namespace TQFramework::UI {
namespace {
const engine::ComponentRegistrar<CoinWindow> registerCoinWindow;

// The last argument asks for the floored form, so a counter does not round up to more than the
// wallet holds.
void SetLabel(const engine::Ref<engine::Text>& label, double value, bool showDecimal) {
  if (engine::Text* text = label.Get()) text->SetText(Util::ShortStr(value, showDecimal, true));
}

}  // namespace

void CoinWindow::InitCtrl() { mCoinArtWin = GetComponent<TQArt::CoinArtWin>(); }

void CoinWindow::OnPreOpen() {
  const DataMgr* dataMgr = DataMgr::Instance();
  if (engine::SceneObject* diamond = mCoinArtWin ? mCoinArtWin->mGoDiamond.Get() : nullptr) {
    diamond->SetActive(dataMgr && dataMgr->mEnableDiamond);
  }
  Refresh();
}

// Must stay in step with ClearMsg: a handler added here needs its removal there with the same
// object and method.
void CoinWindow::InitMsg() {
  Pebblekit::EventManager::AddListener(this, &CoinWindow::OnCoinFly);
  Pebblekit::EventManager::AddListener(this, &CoinWindow::OnCoinOptChange);
  Pebblekit::EventManager::AddListener(this, &CoinWindow::OnDiamonOptChange);
}

void CoinWindow::ClearMsg() {
  Pebblekit::EventManager::RemoveListener(this, &CoinWindow::OnCoinFly);
  Pebblekit::EventManager::RemoveListener(this, &CoinWindow::OnCoinOptChange);
  Pebblekit::EventManager::RemoveListener(this, &CoinWindow::OnDiamonOptChange);
}

void CoinWindow::Refresh() {
  if (!mCoinArtWin) return;
  const DataMgr* dataMgr = DataMgr::Instance();
  const bool showDecimal = dataMgr && dataMgr->mShowDecimal;
  Tidewell::CoinMgr* wallet = Tidewell::CoinMgr::Instance();
  SetLabel(mCoinArtWin->mTxtCoin, wallet ? wallet->mCoin() : 0.0, showDecimal);
  SetLabel(mCoinArtWin->mTxtDiamond, wallet ? wallet->mDiamond() : 0.0, showDecimal);
}

void CoinWindow::OnCoinOptChange(const LGCoinOptChange& /*e*/) { Refresh(); }

void CoinWindow::OnDiamonOptChange(const LGDiamondChange& /*e*/) { Refresh(); }

void CoinWindow::OnCoinFly(const LGCoinFly& e) {
  if (!mCoinArtWin) return;
  const DataMgr* dataMgr = DataMgr::Instance();
  switch (e.mCurrencyType) {
    case Tidewell::CurrencyType::Coin:
      ShowFlyEffect(e.mStart, PosOf(mCoinArtWin->mImgCoin), e.mRadius, e.mCount,
                    dataMgr ? dataMgr->Sprite_Coin() : nullptr);
      break;
    case Tidewell::CurrencyType::Diamond:
      ShowFlyEffect(e.mStart, PosOf(mCoinArtWin->mImgDiamond), e.mRadius, e.mCount,
                    dataMgr ? dataMgr->Sprite_Diamond() : nullptr);
      break;
    case Tidewell::CurrencyType::Biz:
      ShowFlyEffect(e.mStart, PosOf(mCoinArtWin->mImgDiamond), e.mRadius, e.mCount,
                    dataMgr ? dataMgr->Sprite_Biz() : nullptr);
      break;
    default:
      break;
  }
}

void CoinWindow::ShowFlyEffect(engine::Vec3 start, engine::Vec3 target, float radius, int count,
                               const engine::Sprite* icon) {
  // A count of 80 is logged and cut to 50; zero or a negative count passes through and the loop
  // spawns nothing.
  if (count > kMaxFlyCount) {
    engine::Log::Warning(
        engine::Culture::Format("CoinWindow: {0} flying icons asked, {1} shown", count, kMaxFlyCount));
    count = kMaxFlyCount;
  }
  const UIRootTwoD* root = UIRootTwoD::Instance();
  engine::SceneObject* canvas =
      root && root->systemCanvas ? &root->systemCanvas->sceneObject() : nullptr;
  ObjectPool& pool = ObjectPool::Instance();
  for (int i = 0; i < count; ++i) {
    // The pool logs a template it cannot load; the rest of the burst would fail the same way.
    engine::SceneObject* object = pool.Get(kFlyFolder, kFlyTemplate, nullptr, false);
    if (!object) return;
    FxCoinProxy* proxy = Util::AddMissingComponent<FxCoinProxy>(object);
    if (canvas) object->SetParent(canvas, true);
    // SetData comes before Spawn because it finds the image and activates the object. A template
    // without the icon child costs just this one icon, which returns to the pool while the loop
    // goes on.
    if (!proxy->SetData(icon)) {
      engine::Log::Error("CoinWindow: flying icon " + object->name() + " has no child " +
                         std::string(FxCoinProxy::kIconChild) + "; it is skipped");
      pool.Recycle(object, true);
      continue;
    }
    // The start takes the target's z, so the flight stays in one plane: start (1, 2, 9) and target
    // (5, 6, 3) give a spawn at (1, 2, 3).
    proxy->Spawn({start.x, start.y, target.z}, target, radius, 1.0f);
  }
}

// Gives the zero vector when the art record, the UI camera or the scene camera manager is missing;
// a caller cannot tell that from a real point at the origin.
engine::Vec3 CoinWindow::WorldPosOfCoin() const {
  const UIRootTwoD* root = UIRootTwoD::Instance();
  const engine::Camera* uiCamera = root ? root->UICamera.Get() : nullptr;
  const Pebblekit::CameraMgr* cameraMgr = Pebblekit::CameraMgr::Instance();
  if (!mCoinArtWin || !uiCamera || !cameraMgr) return engine::Vec3::Zero();
  const engine::Vec3 screen = uiCamera->WorldToScreen(PosOf(mCoinArtWin->mImgCoin));
  return cameraMgr->ScreenToWorldPoint(screen.x, screen.y);
}

// An unbound image gives the world origin, which then becomes the flight's target.
engine::Vec3 CoinWindow::PosOf(const engine::Ref<engine::Image>& image) {
  const engine::Image* found = image.Get();
  return found ? found->sceneObject().position() : engine::Vec3::Zero();
}

}  // namespace TQFramework::UI
