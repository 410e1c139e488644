#pragma once
// The next-park window's art record: close and enter buttons, the entry cost, the not-complete hint with
// its format and the next park's picture.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NibEnterNewFactoryArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<engine::Text> txtCost;
  // A term of the terms table, or the text itself; "{0}" is the park's maximum block level.
  std::string hintFormat = "Upgrade all stations to Level {0} first!";
  engine::Ref<engine::Text> txtHint;
  engine::Ref<engine::Image> mImgNext;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
