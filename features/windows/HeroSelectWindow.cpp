/*
 * Runs a pick among model previews: InitCtrl wraps the art record's slots in ModelShowView
 * objects, OpenWindow fills them and marks the default, and OnOKClick empties them and announces
 * the pick. OnReselect arms a re-roll that LogicUpdate plays out frame by frame through
 * mStartRandom and the timing fields. InitCtrl has to run before the other methods, because they
 * work on the record and the views it stores.
 */
#include "features/windows/HeroSelectWindow.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "framework/events/EventManager.h"
#include "monetisation/RewardTypes.h"
#include "shell/DataMgr.h"
#include "shell/events/FloorAndHeroEvents.h"

namespace {
const engine::ComponentRegistrar<HeroSelectWindow> registerHeroSelectWindow;
const engine::ComponentRegistrar<TQArt::HeroSelectArtWin> registerHeroSelectArtWin;
}  // namespace

void TQArt::HeroSelectArtWin::BindFields(engine::TemplateFields& fields) {
  fields("bntAD", bntAD);
  fields("btnOK", btnOK);
  fields("mModelShowViews", mModelShowViews);
  fields("mDefaultIndex", mDefaultIndex);
  fields("RANGE", RANGE);
  fields("RANDOM_TIME", RANDOM_TIME);
  fields("mBaseRandomInterval", mBaseRandomInterval);
  fields("mAccel", mAccel);
}

void HeroSelectWindow::InitCtrl() {
  engine::Log::Info("InitCtrl");
  mHeroSelectArtWin = GetComponent<TQArt::HeroSelectArtWin>();
  if (!mHeroSelectArtWin) return;
  for (const engine::Ref<TQArt::ModelShowArtView>& view : mHeroSelectArtWin->mModelShowViews) {
    engine::Log::Info("InitCtrl xx");
    // An empty reference adds no view, so later views move down one place: with the second of
    // three references empty, the third record becomes index 1.
    if (TQArt::ModelShowArtView* record = view.Get()) mModelShowViews.push_back(std::make_unique<ModelShowView>(*record));
  }
}

void HeroSelectWindow::InitMsg() {
  if (!mHeroSelectArtWin) return;
  if (engine::Button* ad = mHeroSelectArtWin->bntAD.Get()) ad->onClick.Add({this, &HeroSelectWindow::OnBtnAD});
  if (engine::Button* ok = mHeroSelectArtWin->btnOK.Get()) ok->onClick.Add({this, &HeroSelectWindow::OnOKClick});
}

void HeroSelectWindow::ClearMsg() {
  if (!mHeroSelectArtWin) return;
  if (engine::Button* ad = mHeroSelectArtWin->bntAD.Get()) ad->onClick.Remove({this, &HeroSelectWindow::OnBtnAD});
  if (engine::Button* ok = mHeroSelectArtWin->btnOK.Get()) ok->onClick.Remove({this, &HeroSelectWindow::OnOKClick});
}

void HeroSelectWindow::OpenWindow(int heroLV, const std::vector<std::string>& paths) {
  engine::Log::Info("OpenWindow " + std::to_string(mModelShowViews.size()));
  mHeroLV = heroLV;
  for (std::size_t i = 0; i < paths.size() && i < mModelShowViews.size(); ++i) {
    engine::Log::Info(engine::Culture::Format("HeroSelectWindow:{0}=>{1}", static_cast<int>(i), paths[i]));
    mModelShowViews[i]->SetData(paths[i], static_cast<int>(i));
  }
  // Marking comes after the loop because SetData clears both marks of the slot it fills.
  mSelecteIndex = mHeroSelectArtWin ? mHeroSelectArtWin->mDefaultIndex : 0;
  SelectIndex(mSelecteIndex);
  FinalSelectIndex(mSelecteIndex);
  BaseWindowWrapper<HeroSelectWindow>::OpenWindow();
}

void HeroSelectWindow::SelectIndex(int index) {
  for (std::size_t i = 0; i < mModelShowViews.size(); ++i) mModelShowViews[i]->mIsSelected(static_cast<int>(i) == index);
  engine::Log::Info(engine::Culture::Format("OnSelected {0}", index));
}

void HeroSelectWindow::FinalSelectIndex(int index) {
  for (std::size_t i = 0; i < mModelShowViews.size(); ++i) {
    mModelShowViews[i]->mIsFinalSelected(static_cast<int>(i) == index);
  }
  engine::Log::Info(engine::Culture::Format("FinalSelectIndex {0}", index));
}

void HeroSelectWindow::OnBtnAD() {
  DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr) {
    engine::Log::Error("HeroSelectWindow: no DataMgr to show the re-roll ad");
    return;
  }
  dataMgr->ShowRewardAD(CommonAdType::CommonAD_HeroSelect, {this, &HeroSelectWindow::OnReselect});
}

void HeroSelectWindow::SetOKInteractable(bool interactable) const {
  if (engine::Button* ok = mHeroSelectArtWin ? mHeroSelectArtWin->btnOK.Get() : nullptr) ok->SetInteractable(interactable);
}

void HeroSelectWindow::OnReselect() {
  if (!mHeroSelectArtWin) return;
  // Confirming is blocked during the roll, since mSelecteIndex holds the earlier pick until
  // LogicUpdate settles on a new one. Keeping it that long also lets the last draw avoid it.
  SetOKInteractable(false);
  mStartRandom = true;
  mPassTime = 0.0f;
  mCurPassTime = 0.0f;
  mRandomInterval = mHeroSelectArtWin->mBaseRandomInterval;
  SelectIndex(-1);
  FinalSelectIndex(-1);
}

void HeroSelectWindow::LogicUpdate() {
  if (!mStartRandom || !mHeroSelectArtWin) return;
  const TQArt::HeroSelectArtWin& art = *mHeroSelectArtWin;
  const float dt = engine::Time::frameDelta();
  mPassTime += dt;
  mCurPassTime += dt;
  // The wait itself grows as time runs, which slows the hops when mAccel is positive: from 0.1
  // with mAccel 0.05, it is 0.15 after one second.
  mRandomInterval += art.mAccel * dt;
  if (mCurPassTime < mRandomInterval) return;
  // Taking the interval off, instead of zeroing, carries the overshoot into the next hop: 0.13
  // against an interval of 0.1 leaves 0.03.
  mCurPassTime -= mRandomInterval;
  // The end is tested only when a hop is due, so the roll stops on the first hop at or after
  // RANDOM_TIME.
  if (mPassTime >= art.RANDOM_TIME) {
    const int index = RandomIndex(true);
    SelectIndex(index);
    FinalSelectIndex(index);
    mSelecteIndex = index;
    mStartRandom = false;
    SetOKInteractable(true);
  } else {
    const int index = RandomIndex(false);
    engine::Log::Info(engine::Culture::Format("randomIndex:{0}", index));
    SelectIndex(index);
  }
}

int HeroSelectWindow::RandomIndex(bool ignoreSelected) const {
  const int range = mHeroSelectArtWin ? mHeroSelectArtWin->RANGE : 0;
  if (range <= 0) {
    engine::Log::Error(engine::Culture::Format("HeroSelectWindow: RANGE {0} holds no preview to pick", range));
    return -1;
  }
  int r = engine::Random::Range(0, range);
  // A draw equal to the current pick moves to its neighbour and wraps at the end: with RANGE 3 and
  // pick 2, a draw of 2 becomes 0.
  if (ignoreSelected && r == mSelecteIndex) r = (r + 1) % range;
  return r;
}

void HeroSelectWindow::OnOKClick() {
  // The models go back before the broadcast, so listeners run with the previews already emptied.
  for (const std::unique_ptr<ModelShowView>& view : mModelShowViews) view->ClearData();
  Pebblekit::EventManager::Broadcast(UIEventHeroSelected(mHeroLV, mSelecteIndex));
  CloseWindow();
}
