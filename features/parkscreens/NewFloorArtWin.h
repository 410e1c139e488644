#pragma once
// The art records of the new-floor windows: the OK button and the model preview slot, and for the
// get-more variant the price of one more and its button.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/windows/ModelShowArtView.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NewFloorArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnOK;
  engine::Ref<ModelShowArtView> mModelShowView;

  void BindFields(engine::TemplateFields& fields);
};

class NewFloorGetMoreArtWin : public ArtRecord {
 public:
  engine::Ref<ModelShowArtView> mModelShowView;
  engine::Ref<engine::Text> mPrice;
  engine::Ref<engine::Button> btnMore;
  engine::Ref<engine::Button> btnOK;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
