#pragma once
// The panel of a locked block: its unlock cost and the unlock button.

#include "engine/scene/Ref.h"
#include "park/scene/BlockArtViews.h"

namespace Tidewell {

class ProducerBlock;

class LockedUI {
 public:
  // Binds the unlock button and hides the panel.
  explicit LockedUI(NibBlockLockArtView& artView);
  ~LockedUI();
  LockedUI(const LockedUI&) = delete;
  LockedUI& operator=(const LockedUI&) = delete;

  void SetData(ProducerBlock& block);
  // The cost, the button interactable only while the block can be unlocked, the finger at tutorial step 2.
  void Refresh();
  // A second Show logs and changes nothing.
  void Show();
  void Hide();
  void OnUnlock();

  bool mIsShow = false;
  ProducerBlock* mProducerBlock() const { return mProducerBlock_.Get(); }

 private:
  engine::Ref<NibBlockLockArtView> mNibBlockLockArtView;
  engine::Ref<ProducerBlock> mProducerBlock_;
};

}  // namespace Tidewell
