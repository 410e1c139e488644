#pragma once
// The spin window's art record (the ticket button, the close button and the wheel, whose children are
// the slot views) and the art record of one slot view.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdBtnArtViews.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class SpinArtWin : public ArtRecord {
 public:
  engine::Ref<AdTicketBtnArtView> btnSpin;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::SceneObject> spinParent;

  void BindFields(engine::TemplateFields& fields);
};

class SpinItemArtView : public ArtRecord {
 public:
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtCount;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
