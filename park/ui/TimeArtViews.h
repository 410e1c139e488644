#pragma once
// Art records of the main screen's timed parts: a side button with its remaining time, and a buff bar
// whose fill shows the remaining share.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class TimeBtnArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnMain;
  engine::Ref<engine::Text> txtLeftTime;

  void BindFields(engine::TemplateFields& fields);
};

class TimeProgressArtView : public ArtRecord {
 public:
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Text> txtLeftTime;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
