#pragma once
// The toast: a short message that closes itself. It starts closing (animator trigger "Close") 1.5 s of
// game time after it opens and is closed 0.5 s later; the close button starts the close at the next
// frame. Showing a message while the toast is open only changes the text. The timer counts scaled time
// on the toast's own frame callback, the 0.5 s wait on the routine host, so both stand still while the
// game's time scale is 0.

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/toast/MsgTipArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
 public:
  TQArt::MsgTipArtWin* mMsgTipArtWin = nullptr;
  // Seconds shown since it opened or since the last close started.
  float curTime = 0.0f;
  float closeTime = 1.5f;
  // The pending delayed close.
  engine::RoutineHandle coDelay;

  // Shows the text as written (a brace is text), then opens the toast.
  void ShowTip(std::string_view titleStr);
  // ShowTip on the toast, made on first use; an error line when the toast has no template.
  static void Show(std::string_view titleStr);

  void OnCloseClick();

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 protected:
  // The toast timer.
  void Tick() override;

 private:
  static constexpr float kCloseDelay = 0.5f;
  engine::Routine DelayClose();
};
