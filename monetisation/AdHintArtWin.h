#pragma once
// The interstitial bonus prompt's art record: the bonus text and the claim button.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class AdHintArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Text> mTxtReward;
  engine::Ref<engine::Button> mBtnClaim;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
