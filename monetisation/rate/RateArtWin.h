#pragma once
// The rate-us prompt's art record: the yes and no buttons.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class RateArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnNo;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
