#pragma once
// The hero pick's art record: the re-roll and confirm buttons, the preview slots and the roulette's
// settings.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "features/windows/ModelShowArtView.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class HeroSelectArtWin : public ArtRecord {
 public:
  // The re-roll button.
  engine::Ref<engine::Button> bntAD;
  engine::Ref<engine::Button> btnOK;
  std::vector<engine::Ref<ModelShowArtView>> mModelShowViews;
  int mDefaultIndex = 0;
  // How many previews the roulette uses.
  int RANGE = 3;
  // Seconds the roulette rolls.
  float RANDOM_TIME = 2.0f;
  // The first step's interval and its growth per second of rolling.
  float mBaseRandomInterval = 0.04f;
  float mAccel = 0.1f;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
