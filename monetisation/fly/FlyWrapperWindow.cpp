/*
 * Runs one flyer through entry, hover, exit and parking. A show event stops any movement, then
 * draws a hover point and a reward kind. The end of the entry tween starts the hover loop, and the
 * timeout in LogicUpdate swaps that loop for an exit path whose end hides the flyer. A tap hides
 * it at once and opens the claim window. The tweens and the hover routine all drive the same
 * position, so StopAnim has to run before another movement takes over.
 */
#include "monetisation/fly/FlyWrapperWindow.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "monetisation/fly/FlyMgr.h"
#include "monetisation/fly/FlyRewardWindow.h"
#include "monetisation/fly/FlyTuning.h"
#include "park/economy/BufferMgr.h"
#include "shell/events/BoostEvents.h"
#include "ui/window/UIRootTwoD.h"

namespace {

const engine::ComponentRegistrar<FlyWrapperWindow> registerFlyWrapperWindow;

constexpr engine::Ease kMoveEase = engine::Ease::InOutQuad;

}  // namespace

void FlyWrapperWindow::BindFields(engine::TemplateFields& fields) {
  fields("hidenPos", hidenPos);
  fields("spawnPos", spawnPos);
  fields("repePos", repePos);
  fields("posList", posList);
}

void FlyWrapperWindow::InitCtrl() {
  mFlyWrapperArtWin = GetComponent<TQArt::FlyWrapperArtWin>();
  // Emptied first so that a second InitCtrl does not list the models twice.
  rewardModelList.clear();
  if (!mFlyWrapperArtWin || !mFlyWrapperArtWin->rewardModelContainer) return;
  engine::SceneObject& container = *mFlyWrapperArtWin->rewardModelContainer;
  for (std::size_t i = 0; i < container.childCount(); ++i) rewardModelList.emplace_back(&container.GetChild(i));
}

void FlyWrapperWindow::OnOpen() {
  if (mFlyWrapperArtWin && mFlyWrapperArtWin->btnReward) {
    mFlyWrapperArtWin->btnReward->onClick.Add({this, &FlyWrapperWindow::OnRewardClick});
  }
  Pebblekit::EventManager::AddListener(this, &FlyWrapperWindow::OnShowFlyReward);
  // The window itself stays open between flights; the flyer is kept out of sight by switching its
  // images off and parking it.
  SetShow(false);
  if (engine::SceneObject* flyer = Flyer()) flyer->SetPosition(FixedPos(hidenPos));
}

void FlyWrapperWindow::OnClose() {
  if (mFlyWrapperArtWin && mFlyWrapperArtWin->btnReward) {
    mFlyWrapperArtWin->btnReward->onClick.Remove({this, &FlyWrapperWindow::OnRewardClick});
  }
  Pebblekit::EventManager::RemoveListener(this, &FlyWrapperWindow::OnShowFlyReward);
  BaseWindow::OnClose();
}

void FlyWrapperWindow::LogicUpdate() {
  if (isRecycle || engine::Time::elapsed() - startTime < REWARD_DISAPPEAR_TIME) return;
  // Set before the exit starts, so later updates do not restart the exit path on each frame.
  isRecycle = true;
  StopAnim();
  RecycleMove();
}

void FlyWrapperWindow::OnShowFlyReward(const LGEventShowFlyReward& /*evt*/) {
  engine::Log::Info("OnShowFlyReward");
  isRecycle = false;
  StopAnim();
  Show();
}

// A manager that is disabled or absent filters nothing. Boost, Profit and AutoCollect are left out
// while the buff manager reports that effect open, so the flyer does not offer what is already
// running. A kind listed twice in the tuning stays twice and is drawn twice as often.
void FlyWrapperWindow::CandidateTypes(std::vector<FlyRewardType>& types) {
  const FlyMgr* fly = FlyMgr::IsEnabled ? FlyMgr::Instance() : nullptr;
  Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::IsEnabled ? Tidewell::BufferMgr::Instance() : nullptr;
  types.clear();
  for (FlyRewardType type : FlyTuning::FlyRewardTypes()) {
    if (fly && !fly->IsFlyTypeEnable(type)) continue;
    if (buffs && type == FlyRewardType::Boost && buffs->BoostOpen()) continue;
    if (buffs && type == FlyRewardType::Profit && buffs->ProfitOpen()) continue;
    if (buffs && type == FlyRewardType::AutoCollect && buffs->AutoCollectOpen()) continue;
    types.push_back(type);
  }
}

void FlyWrapperWindow::Show() {
  CandidateTypes(mCandidates);
  const std::vector<FlyRewardType>& types = mCandidates;
  if (types.empty() || posList.empty() || !Flyer()) {
    engine::Log::Warning(types.empty() ? "FlyWrapperWindow: no reward kind may fly now"
                                       : "FlyWrapperWindow: no hover point or no flyer");
    Hide();
    return;
  }
  Reset();
  // The upper bound has to be exclusive: with three candidates the index runs from 0 to 2.
  curRewardType = types[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(types.size())))];
  const std::string name = engine::EnumName(curRewardType);
  for (const auto& model : rewardModelList) {
    // The template's model objects must be named exactly like the enum values; a kind without a
    // matching name shows no model.
    if (model) model->SetActive(model->name() == name);
  }
}

void FlyWrapperWindow::Hide() {
  if (FlyMgr* fly = FlyMgr::IsEnabled ? FlyMgr::Instance() : nullptr) fly->IsShowFly = false;
  StopAnim();
  SetShow(false);
  if (engine::SceneObject* flyer = Flyer()) flyer->SetPosition(FixedPos(hidenPos));
}

void FlyWrapperWindow::Reset() {
  // Picked before the entry tween is built, because that tween flies straight to repePos.
  RandomPos();
  isRecycle = false;
  SetShow(true);
  engine::SceneObject* flyer = Flyer();
  if (!flyer) return;
  flyer->SetPosition(FixedPos(spawnPos));
  startTime = engine::Time::elapsed();
  // The entry is on the positive side. HoverMove flips the sign before using it, so the first
  // hover path goes to the mirrored side.
  dir = 1;
  moveTW = engine::Tweens::Move(*flyer, FixedPos(repePos), kEnterSecs)
               .WithEase(kMoveEase)
               .WhenDone({this, &FlyWrapperWindow::RepeMove});
}

// Counts the points that differ from the current one, draws a number below that count and walks to
// that point. With the default list and (2, 3, 0) current, two others remain: a pick of 1 passes
// (0, 0, 0), drops to 0 and takes (2, -3, 0). The current point never uses up a pick, because the
// comparison before it fails first.
void FlyWrapperWindow::RandomPos() {
  const auto others = static_cast<std::int32_t>(std::count_if(
      posList.begin(), posList.end(), [this](const engine::Vec3& pos) { return pos != repePos; }));
  if (others == 0) return;
  std::int32_t pick = engine::Random::Range(0, others);
  for (const engine::Vec3& pos : posList) {
    if (pos != repePos && pick-- == 0) {
      repePos = pos;
      return;
    }
  }
}

void FlyWrapperWindow::RepeMove() {
  HoverMove();
  // The routine waits before its first move, so the hover started just above is not doubled.
  coDelay = StartRoutine(RepeatHover());
}

void FlyWrapperWindow::HoverMove() {
  engine::SceneObject* flyer = Flyer();
  if (!flyer) return;
  RandomPos();
  dir = -dir;
  // Back to plane-local, since GetMovePath takes local points and converts the whole path to world
  // space itself.
  const engine::Vec3 start = FixedPos(flyer->position(), true);
  // Only x is mirrored: a target of (2, 3, 0) with dir -1 becomes (-2, 3, 0).
  const engine::Vec3 end{repePos.x * static_cast<float>(dir), repePos.y, repePos.z};
  repeTW = engine::Tweens::Path(*flyer, GetMovePath(start, end, kPathPoints), ANIM_TIME,
                                engine::PathType::CatmullRom, kPathResolution)
               .WithEase(kMoveEase);
}

engine::Routine FlyWrapperWindow::RepeatHover() {
  while (true) {
    // 4 s of path plus 3 s of rest. After the 2 s entry the hovers start at about 2, 9, 16 and 23
    // s, and the timeout comes at 30 s.
    co_await engine::WaitSeconds{ANIM_TIME + WAIT_TIME};
    HoverMove();
  }
}

void FlyWrapperWindow::RecycleMove() {
  engine::SceneObject* flyer = Flyer();
  if (!flyer) return;
  const engine::Vec3 start = FixedPos(flyer->position(), true);
  // dir still holds the side of the last hover target, so the flyer leaves on that side: with -1
  // and the default spawn point it heads for x = -4.
  const engine::Vec3 end{spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z};
  repeTW = engine::Tweens::Path(*flyer, GetMovePath(start, end, kPathPoints), kExitSecs,
                                engine::PathType::CatmullRom, kPathResolution)
               .WithEase(kMoveEase)
               .WhenDone({this, &FlyWrapperWindow::Hide});
}

void FlyWrapperWindow::StopAnim() {
  moveTW.Kill();
  repeTW.Kill();
  StopRoutine(coDelay);
  coDelay = {};
}

void FlyWrapperWindow::SetShow(bool show) {
  if (!mFlyWrapperArtWin) return;
  if (engine::Image* trail = mFlyWrapperArtWin->trailRenderer.Get()) trail->SetEnabled(show);
  for (const auto& mesh : mFlyWrapperArtWin->meshRenderers) {
    if (engine::Image* image = mesh.Get()) image->SetEnabled(show);
  }
}

// The anchor is the canvas position plus half the default screen size, pushed 10 units along z.
// With the canvas at the origin, local (4, 0, 0) becomes (half width + 4, half height, 10), and
// reverse subtracts the same anchor. Without a root or canvas the origin stands in for the canvas
// position.
engine::Vec3 FlyWrapperWindow::FixedPos(engine::Vec3 point, bool reverse) const {
  const UIRootTwoD* root = UIRootTwoD::Instance();
  const engine::Vec3 canvas = root && root->normalCanvas ? root->normalCanvas->sceneObject().position() : engine::Vec3{};
  const engine::Vec3 centre{static_cast<float>(engine::Screen::kDefaultWidth) / 2.0f,
                            static_cast<float>(engine::Screen::kDefaultHeight) / 2.0f, 0.0f};
  const engine::Vec3 anchor = canvas + centre + engine::Vec3{0.0f, 0.0f, kPlaneDistance};
  return reverse ? point - anchor : point + anchor;
}

// From (2, 3, 0) to (-2, -3, 0) with n = 5, the base height is 3 x 1.2 = 3.6 and x steps by -0.8:
// 2, 1.2, 0.4, -0.4, and the fifth point, at -1.2, is replaced by the end. Odd points lie 0.05 to
// 0.15 above 3.6, even ones as much below. The next call overwrites the returned list.
const std::vector<engine::Vec3>& FlyWrapperWindow::GetMovePath(engine::Vec3 start, engine::Vec3 end, int n) {
  std::vector<engine::Vec3>& path = mMovePath;
  path.clear();
  if (n < 1) {
    path.push_back(FixedPos(end));
    return path;
  }
  const float baseY = start.y * kPathHeightMul;
  path.push_back({start.x, baseY, start.z});
  for (int i = 1; i < n; ++i) {
    const float x = path.back().x + (end.x - start.x) / static_cast<float>(n);
    path.push_back({x, baseY + GetRamdomLength(i), 0.0f});
  }
  path.back() = end;
  for (engine::Vec3& point : path) point = FixedPos(point);
  return path;
}

float FlyWrapperWindow::GetRamdomLength(int i) {
  return i % 2 == 1 ? engine::Random::Range(0.05f, 0.15f) : engine::Random::Range(-0.15f, -0.05f);
}

void FlyWrapperWindow::OnRewardClick() {
  // Hiding leaves curRewardType as it was, so the window opens for the kind the flyer carried.
  Hide();
  FlyRewardWindow::OpenWindow(curRewardType);
}

// Null when the art record is absent or its reference is empty; callers have to check.
engine::SceneObject* FlyWrapperWindow::Flyer() const {
  return mFlyWrapperArtWin ? mFlyWrapperArtWin->mFlyRewardTrans.Get() : nullptr;
}
