/*
 * Opens the free box in two steps. OpenBox starts the animation and a routine; after kRewardDelay
 * the routine calls GetReward, which closes the window, grants the box and marks the current park.
 */
#include "park/ui/FreeBox.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/ParkSeams.h"
#include "park/ui/FreeBoxWindow.h"

namespace Tidewell {
namespace {
const engine::ComponentRegistrar<FreeBox> registerFreeBox;
}  // namespace

void FreeBox::BindFields(engine::TemplateFields& fields) { fields("mAnimator", mAnimator); }

void FreeBox::OpenBox() {
  // The animator is optional: without one the reward still comes after the same delay.
  if (engine::Animator* animator = mAnimator.Get()) animator->SetTrigger("open");
  StartRoutine(RewardLater());
}

engine::Routine FreeBox::RewardLater() {
  co_await engine::WaitSeconds{kRewardDelay};
  GetReward();
}

void FreeBox::GetReward() {
  if (FreeBoxWindow* window = FreeBoxWindow::Instance()) window->CloseWindow();
  ParkSeams::Box().FixedSmallBox();
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  if (FactoryInfo* park = parks ? parks->CurFactoryInfo() : nullptr) {
    park->SetOpenBox(true);
  } else {
    engine::Log::Error("FreeBox: no current park to mark its box as opened");
  }
}

}  // namespace Tidewell
