/*
 * Shows the temporary and the permanent no-ads product, passes taps on to DataMgr and draws what
 * NoAdMgr reports as owned. InitCtrl has to find the art record first, because drawing and button
 * binding take their widgets from it and are skipped without it. InitMsg and ClearMsg attach and
 * detach the same handlers. Purchase events and the countdown both end in RefreshView, which works
 * everything out again from the current state, so no ownership is remembered here.
 */
#include "monetisation/NoAdWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "monetisation/NoAdMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/ShopEvents.h"

using Pebblekit::EventManager;

namespace {
const engine::ComponentRegistrar<NoAdWindow> registerNoAdWindow;

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* target = label.Get()) target->SetText(text);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* target = button.Get()) target->SetInteractable(interactable);
}

void BindClick(const engine::Ref<engine::Button>& button, engine::Event<>::Handler handler, bool bind) {
  engine::Button* target = button.Get();
  if (!target) return;
  if (bind) {
    target->onClick.Add(std::move(handler));
  } else {
    // BindButtons builds a fresh handler for each call, so removal relies on equal object and
    // method pairs matching, not on a kept handle.
    target->onClick.Remove(handler);
  }
}

}  // namespace

void NoAdWindow::InitCtrl() {
  mNoAdArtWin = GetComponent<TQArt::NoAdArtWin>();
  // The callback holds a bare this, which is sound because the window owns the countdown. The
  // countdown advances only through Tick.
  mCountDown = std::make_unique<Pebblekit::CountDown>(kRefreshSecs, [this] { RefreshView(); }, "NoAdWindow");
}

void NoAdWindow::OnPreOpen() {
  if (engine::Button* restore = mNoAdArtWin ? mNoAdArtWin->btnRestore.Get() : nullptr) {
    restore->sceneObject().SetActive(false);
  }
  RefreshView();
}

void NoAdWindow::RefreshView() {
  if (!mNoAdArtWin) return;
  const DataMgr* dataMgr = DataMgr::Instance();
  // Both prices are written on each refresh, so when a timed period ends the price replaces the
  // last time text.
  SetLabel(mNoAdArtWin->txtTmpNoAdPrice, dataMgr ? dataMgr->TmpNoAdDesc() : "-");
  SetLabel(mNoAdArtWin->txtForeverNoAdPrice, dataMgr ? dataMgr->ForeverNoAdDesc() : "-");
  // Until NoAdMgr has finished Init it is treated as absent, which reads as nothing owned and
  // leaves both buttons usable.
  NoAdMgr* noAds = NoAdMgr::IsEnabled ? NoAdMgr::Instance() : nullptr;
  const bool forever = noAds && noAds->IsNoAdForever();
  // Permanent ownership is taken out here, so timed means a running period only. With a period
  // running, the temporary button is off and the permanent one stays on; with permanent ownership
  // both are off.
  const bool timed = noAds && noAds->IsNoAd() && !forever;
  SetInteractable(mNoAdArtWin->btnTmpNoAd, !forever && !timed);
  SetInteractable(mNoAdArtWin->btnForeverNoAd, !forever);
  if (timed) {
    // This must come after the price was set above, since it overwrites the same label with the
    // time left.
    SetLabel(mNoAdArtWin->txtTmpNoAdPrice, Util::GetTimeDesc(static_cast<float>(noAds->LeftTimeOfNoAd()), true));
  }
}

void NoAdWindow::InitMsg() {
  BindButtons(true);
  EventManager::AddListener(this, &NoAdWindow::OnPurchaseInited);
  EventManager::AddListener(this, &NoAdWindow::OnPurchaseSuccess);
}

void NoAdWindow::ClearMsg() {
  BindButtons(false);
  EventManager::RemoveListener(this, &NoAdWindow::OnPurchaseInited);
  EventManager::RemoveListener(this, &NoAdWindow::OnPurchaseSuccess);
}

void NoAdWindow::BindButtons(bool bind) {
  if (!mNoAdArtWin) return;
  BindClick(mNoAdArtWin->btnTmpNoAd, {this, &NoAdWindow::OnTmpNoAd}, bind);
  BindClick(mNoAdArtWin->btnForeverNoAd, {this, &NoAdWindow::OnForeverNoAd}, bind);
  BindClick(mNoAdArtWin->btnRestore, {this, &NoAdWindow::OnRestore}, bind);
  BindClick(mNoAdArtWin->btnClose, {this, &NoAdWindow::OnCloseClick}, bind);
}

void NoAdWindow::Tick() {
  if (mCountDown) mCountDown->Tick();
}

void NoAdWindow::OnTmpNoAd() {
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->StartPurchase(dataMgr->mTmpNoAd);
}

void NoAdWindow::OnForeverNoAd() {
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->StartPurchase(dataMgr->mForeverNoAd);
}

void NoAdWindow::OnRestore() {
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->RestorePurchase();
}

void NoAdWindow::OnCloseClick() { CloseWindow(); }

void NoAdWindow::OnPurchaseInited(const LGEventPurchaseInited& /*evt*/) { RefreshView(); }

void NoAdWindow::OnPurchaseSuccess(const LGEventPurchaseSuccess& /*evt*/) { RefreshView(); }
