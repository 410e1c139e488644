#pragma once
// The toast's art record: its message label, its optional animator (trigger "Close" plays the way out)
// and its close button.

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class MsgTipArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Animator> m_anim;
  engine::Ref<engine::Button> btnClose;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
