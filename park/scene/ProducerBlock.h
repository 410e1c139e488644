#pragma once
// The scene object of one attraction block: its locked and unlocked looks, the slots of its seats, the
// points visitors and attendants walk through, the wait points of visitors without a seat, its two
// in-world panels (locked, level) and the tutorial steps of tapping a block and levelling one up.

#include <cstddef>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "framework/routine/InitBehaviour.h"
#include "park/ProducerType.h"
#include "park/scene/BlockArtViews.h"
#include "park/scene/LockedUI.h"
#include "park/scene/PointUsage.h"
#include "park/scene/UnlockedUI.h"

namespace Tidewell {

class Factory;
class ProducerBlockInfo;
class ProducerInfo;

class ProducerBlock : public Pebblekit::InitBehaviour {
 public:
  // Every block template has at least this many seat slots.
  static constexpr std::size_t kSeatSlots = 2;

  ProducerType mProducerType = ProducerType::A;
  engine::Ref<engine::SceneObject> mLocked;
  // Played on the locked look while the block can be unlocked.
  engine::Ref<engine::Animation> mUnlockedHint;
  engine::Ref<NibBlockLockArtView> mNibBlockLockArtView;
  engine::Ref<engine::SceneObject> mUnlocked;
  engine::Ref<NibBlockUnlockArtView> mNibBlockUnlockArtView;
  engine::Ref<engine::ParticleSystem> mUnlockVfx;
  engine::Ref<engine::ParticleSystem> mUpgradeVfx;
  engine::Ref<engine::SceneObject> mUpgradeHint;
  // Child i is the slot of the seat in slot i; a slot's first child is the seat object.
  engine::Ref<engine::SceneObject> mProducersContainer;
  engine::Ref<engine::SceneObject> mReadyWalkUpPoint;
  engine::Ref<engine::SceneObject> mLandingPoint;
  engine::Ref<engine::SceneObject> mLandingPoint2;
  engine::Ref<engine::SceneObject> mLandingPoint3;
  engine::Ref<engine::SceneObject> mExitBlockPoint;
  // Its children are the wait points.
  engine::Ref<engine::SceneObject> mCustomerWaitPoints;
  engine::Ref<engine::SceneObject> mFinger;

  void BindFields(engine::TemplateFields& fields);

  // Binds the block to its model in the shown park, hides the second seat (the view shows it when the
  // block has one), refreshes the looks, closes the panels, frees every wait point and shows the finger
  // at tutorial step 1.
  void SetData(Factory& factory);
  // The unlocked or the locked look while the block may be shown (every lower block is unlocked).
  void RefreshViews();
  // The upgrade hint, while the block can level up and no panel is open; the unlock hint while a locked
  // block can be unlocked.
  void RefreshHint();
  // The open panel refreshes.
  void RefreshShowedUI();
  void HideUI();
  void OnUpgradeBlock();
  void PlayUnlockEffect();
  void PlayUpgradeEffect();
  // Tutorial step 3: the finger on the block while it can level up and no panel is open.
  void LogicUpdate();
  // A tap: the tutorial, then the block's panel opens or closes and every other block's closes.
  void OnClicked();

  // The slot of a seat: child mProducerPos of the seat container; null when there is none.
  engine::SceneObject* ProducerParent(ProducerInfo& producerInfo) const;
  // A random free wait point, now in use; null when every one is taken.
  engine::SceneObject* GetCustomerWaitPoint();
  void SetCustomerWaitPoint(engine::SceneObject* point, bool isUse);
  std::size_t WaitPointCount() const { return mCustomerWaitPosDic.Size(); }

  Factory* mFactory() const { return mFactory_; }
  ProducerBlockInfo* mProducerBlockInfo() const { return mProducerBlockInfo_; }
  bool mIsUIShow = false;
  LockedUI* mLockedUI() const { return mLockedUI_.get(); }
  UnlockedUI* mUnlockedUI() const { return mUnlockedUI_.get(); }

 protected:
  // Creates the panels on their art records.
  void OnInit() override;

 private:
  std::unique_ptr<LockedUI> mLockedUI_;
  std::unique_ptr<UnlockedUI> mUnlockedUI_;
  Factory* mFactory_ = nullptr;
  ProducerBlockInfo* mProducerBlockInfo_ = nullptr;
  PointUsage mCustomerWaitPosDic;
};

inline const engine::ComponentRegistrar<ProducerBlock> registerProducerBlock;

}  // namespace Tidewell
