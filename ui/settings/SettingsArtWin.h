#pragma once
// The settings window's art record. Only the close button must be wired; a part of the window whose
// button is left unwired is skipped, and so is an unwired image or label.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class SettingsArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::Button> mBtnSound;
  engine::Ref<engine::Image> mImgSoundOn;
  engine::Ref<engine::Image> mImgSoundOff;
  engine::Ref<engine::Button> mBtnMusic;
  engine::Ref<engine::Image> mImgMusicOn;
  engine::Ref<engine::Image> mImgMusicOff;
  engine::Ref<engine::Button> mBtnVibration;
  engine::Ref<engine::Image> mImgVibrationOn;
  engine::Ref<engine::Image> mImgVibrationOff;
  engine::Ref<engine::Button> mBtnLanguage;
  engine::Ref<engine::Text> mTxtLanguage;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
