#pragma once
// The next-park window: the next park's picture and entry cost, the hint while the current park is not
// complete, and the enter button, usable only while the next-park rule allows entry. Without a next park
// it shows no picture and the button stays disabled.

#include "park/ui/NibEnterNewFactoryArtWin.h"
#include "shell/events/MoneyEvents.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class EnterNewFactoryWindow : public BaseWindowWrapper<EnterNewFactoryWindow> {
 public:
  TQArt::NibEnterNewFactoryArtWin* mArtWin = nullptr;

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreOpen() override;
  void Refresh();

  void OnCoinOpt(const LGCoinOptChange&) { Refresh(); }
  void OnClickClose() { CloseWindow(); }
  // Enters when the rule allows it; closes either way.
  void OnClickEnter();
};

}  // namespace Tidewell
