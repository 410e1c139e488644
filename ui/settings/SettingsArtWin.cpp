/*
 * Registers the settings window's art record as a component and pairs each of its widget
 * references with the field name by which a template wires it.
 */
#include "ui/settings/SettingsArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<SettingsArtWin> registerSettingsArtWin;
}  // namespace

void SettingsArtWin::BindFields(engine::TemplateFields& fields) {
  // Every key in this list is spelled exactly like the member it fills.
  fields("mBtnClose", mBtnClose);
  fields("mBtnSound", mBtnSound);
  fields("mImgSoundOn", mImgSoundOn);
  fields("mImgSoundOff", mImgSoundOff);
  fields("mBtnMusic", mBtnMusic);
  fields("mImgMusicOn", mImgMusicOn);
  fields("mImgMusicOff", mImgMusicOff);
  fields("mBtnVibration", mBtnVibration);
  fields("mImgVibrationOn", mImgVibrationOn);
  fields("mImgVibrationOff", mImgVibrationOff);
  fields("mBtnLanguage", mBtnLanguage);
  fields("mTxtLanguage", mTxtLanguage);
}

}  // namespace TQArt
