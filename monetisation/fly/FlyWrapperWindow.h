#pragma once
// The flyer: a reward model with a trail that enters from the side of the screen, drifts between hover
// points and leaves after REWARD_DISAPPEAR_TIME seconds unless it is tapped, which opens the claim
// window. It is a window that stays open all game; the flying-reward manager sends it out.
//
// Positions are local to a plane kPlaneDistance in front of the centre of the normal-layer canvas (the
// hover layout comes from the template; the fields' defaults stand when it sets none).

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "monetisation/RewardTypes.h"
#include "monetisation/fly/FlyArtRecords.h"
#include "ui/window/BaseWindowWrapper.h"

class LGEventShowFlyReward;

namespace engine {
class TemplateFields;
}

class FlyWrapperWindow : public BaseWindowWrapper<FlyWrapperWindow> {
 public:
  // Seconds of one hover path, of the pause after it, and on screen before the flyer leaves.
  static constexpr float ANIM_TIME = 4.0f;
  static constexpr float WAIT_TIME = 3.0f;
  static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
  // Seconds of the entry and of the exit move.
  static constexpr float kEnterSecs = 2.0f;
  static constexpr float kExitSecs = 2.0f;
  static constexpr int kPathPoints = 5;
  static constexpr int kPathResolution = 10;
  static constexpr float kPathHeightMul = 1.2f;
  static constexpr float kPlaneDistance = 10.0f;

  TQArt::FlyWrapperArtWin* mFlyWrapperArtWin = nullptr;
  // Side sign of the next hover path.
  int dir = 1;
  engine::Vec3 hidenPos{4.0f, 0.0f, 0.0f};
  engine::Vec3 spawnPos{4.0f, 0.0f, 0.0f};
  engine::Vec3 repePos{2.0f, 3.0f, 0.0f};
  std::vector<engine::Vec3> posList = {{2.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, -3.0f, 0.0f}};
  // The entry move; the hover or exit path.
  engine::TweenHandle moveTW;
  engine::TweenHandle repeTW;
  // The timeout is not armed.
  bool isRecycle = true;
  engine::RoutineHandle coDelay;
  // Game time when the flyer appeared.
  double startTime = 0.0;
  FlyRewardType curRewardType = FlyRewardType::Coin;
  std::vector<engine::Ref<engine::SceneObject>> rewardModelList;

  // Template fields: the hover layout.
  void BindFields(engine::TemplateFields& fields);

  void InitCtrl() override;
  void OnOpen() override;
  void OnClose() override;
  // The timeout: after REWARD_DISAPPEAR_TIME seconds out the flyer makes its exit move.
  void LogicUpdate() override;

  void OnShowFlyReward(const LGEventShowFlyReward& evt);
  // Sends the flyer out with a kind drawn from those that may fly now; with none (or no hover point) no
  // flyer shows this time.
  void Show();
  // Parks the flyer out of sight and lets the spawn timer count again.
  void Hide();
  // Places the flyer at its entry point, arms the timeout and starts the entry move.
  void Reset();
  // A new hover target other than the current one; the current one stays when there is no other.
  void RandomPos();
  // A hover path to the other side, repeated every ANIM_TIME + WAIT_TIME seconds.
  void RepeMove();
  void RecycleMove();
  void StopAnim();
  void SetShow(bool show);
  // Plane-local to world (reverse: world to plane-local).
  engine::Vec3 FixedPos(engine::Vec3 point, bool reverse = false) const;
  // n points from start to end: evenly spaced across, alternately a little above and below 1.2 x the
  // start height, the last one exactly end; in world space. The list is the flyer's own, kept for the next
  // path.
  const std::vector<engine::Vec3>& GetMovePath(engine::Vec3 start, engine::Vec3 end, int n);
  static float GetRamdomLength(int i);
  void OnRewardClick();

  // The kinds a flyer may carry now, in place of what the list held.
  static void CandidateTypes(std::vector<FlyRewardType>& types);

 private:
  void HoverMove();
  engine::Routine RepeatHover();
  engine::SceneObject* Flyer() const;

  std::vector<engine::Vec3> mMovePath;
  std::vector<FlyRewardType> mCandidates;
};
