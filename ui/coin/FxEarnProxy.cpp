/*
 * Writes a signed short amount on a pooled label and counts how long it has been shown. SetData
 * fills the label, stores the owner and starts the count; Tick adds frame time and calls ClearData
 * once the limit is reached; ClearData recycles the object and then tells the owner. OnWake has to
 * find the label first: without it SetData still runs the timer but writes nothing.
 */
#include "ui/coin/FxEarnProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "shell/DataMgr.h"

namespace {
const engine::ComponentRegistrar<FxEarnProxy> registerFxEarnProxy;

void ShowIcon(const engine::Ref<engine::Image>& img, bool show, const engine::Sprite* sprite) {
  engine::Image* image = img.Get();
  if (!image) return;
  image->sceneObject().SetActive(show);
  if (show) image->SetSprite(sprite);
}

}  // namespace

void FxEarnProxy::BindFields(engine::TemplateFields& fields) {
  fields("mPreStr", mPreStr);
  fields("mImg", mImg);
}

void FxEarnProxy::OnWake() {
  engine::SceneObject* child = Util::FindRecurse(sceneObject(), kTextChild);
  txtEarn = child ? child->GetComponent<engine::Text>() : nullptr;
  if (!txtEarn) engine::Log::Warning(ToString() + " has no text child " + std::string(kTextChild));
}

void FxEarnProxy::SetData(double gain, IFlyTxtParent* clearAction) {
  const DataMgr* dataMgr = DataMgr::Instance();
  SetData(gain, clearAction, FxEarnType::Default, dataMgr && dataMgr->mShowDecimal);
}

// A gain of 3 in Damage style gives -3 whatever mPreStr holds, and HP forces decimals on. An
// unknown style leaves label and icon as they are but still sets the owner and restarts the timer.
void FxEarnProxy::SetData(double gain, IFlyTxtParent* clearAction, FxEarnType type, bool showDecimal) {
  const DataMgr* dataMgr = DataMgr::Instance();
  std::string_view prefix = mPreStr;
  bool known = true;
  switch (type) {
    case FxEarnType::Default:
      break;
    case FxEarnType::Gold:
      ShowIcon(mImg, true, dataMgr ? dataMgr->Sprite_Coin() : nullptr);
      break;
    case FxEarnType::Silver:
      ShowIcon(mImg, true, dataMgr ? dataMgr->Sprite_Silver() : nullptr);
      break;
    case FxEarnType::Damage:
      ShowIcon(mImg, false, nullptr);
      prefix = "-";
      break;
    case FxEarnType::HP:
      ShowIcon(mImg, false, nullptr);
      prefix = "+";
      showDecimal = true;
      break;
    default:
      known = false;
  }
  if (known) {
    if (engine::Text* label = txtEarn.Get()) {
      std::string text(prefix);
      text += Util::ShortStr(gain, showDecimal, false);
      label->SetText(text);
    }
  }
  OnClear = clearAction;
  sceneObject().SetActive(true);
  shown_ = 0.0f;
  timing_ = true;
}

void FxEarnProxy::ClearData() {
  timing_ = false;
  ObjectPool::Instance().Recycle(&sceneObject(), true);
  // The owner is cleared before the call, so a ClearData made from inside HideEarn, or a later
  // one, finds nobody to tell.
  if (IFlyTxtParent* owner = OnClear) {
    OnClear = nullptr;
    owner->HideEarn(*this);
  }
}

void FxEarnProxy::Tick() {
  if (!timing_) return;
  shown_ += engine::Time::frameDelta();
  if (shown_ >= kShowSecs) ClearData();
}

// Only stops the count; OnClear is kept, so this step by itself does not tell the owner.
void FxEarnProxy::OnDeactivated() { timing_ = false; }
