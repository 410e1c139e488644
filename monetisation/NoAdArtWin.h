#pragma once
// The no-ads purchase window's art record: the timed and the permanent product buttons with their price
// texts, the restore button and the close button.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NoAdArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnTmpNoAd;
  engine::Ref<engine::Text> txtTmpNoAdPrice;
  engine::Ref<engine::Button> btnForeverNoAd;
  engine::Ref<engine::Text> txtForeverNoAdPrice;
  engine::Ref<engine::Button> btnRestore;
  engine::Ref<engine::Button> btnClose;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
