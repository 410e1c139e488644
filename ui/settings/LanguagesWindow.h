#pragma once
// The language picker: one button per enabled language (buttons beyond them hidden); a click closes the
// picker and makes that language the game's.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "ui/settings/LanguagesArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class LanguagesWindow : public BaseWindowWrapper<LanguagesWindow> {
 public:
  TQArt::LanguagesArtWin* mLanguagesArtWin = nullptr;
  // The buttons under the container that were active when the window was made, in hierarchy order.
  std::vector<engine::Ref<engine::Button>> mBtns;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void Refresh();
  // Closes the picker; an index past the enabled languages changes nothing else.
  void OnClickLang(int index);
  void OnCloseWin();
};
