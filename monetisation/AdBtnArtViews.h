#pragma once
// The art records of the three ad-capable buttons: a cost button, a uses-left button and a reward
// button. Texts and images marked optional may be left out of a template.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class FreeBtnArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnMain;
  engine::Ref<engine::Text> txtSubDesc;  // optional
  engine::Ref<engine::Text> txtCost;     // optional
  engine::Ref<engine::SceneObject> goADInfo;
  engine::Ref<engine::Text> txtAdDesc;  // optional

  void BindFields(engine::TemplateFields& fields);
};

class AdTicketBtnArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnMain;
  engine::Ref<engine::SceneObject> mGoADInfo;
  engine::Ref<engine::SceneObject> mGoTicketInfo;
  engine::Ref<engine::Text> mTxtTicket;

  void BindFields(engine::TemplateFields& fields);
};

class ConditionBtnArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnMain;
  engine::Ref<engine::Text> txtReward;       // optional
  engine::Ref<engine::Image> imgRewardType;  // optional
  engine::Ref<engine::SceneObject> goADInfo;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
