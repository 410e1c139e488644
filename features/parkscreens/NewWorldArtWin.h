#pragma once
// The world-unlock window's art record: the enter button and the cost.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NewWorldArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnEnter;
  engine::Ref<engine::Text> mTextCost;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
