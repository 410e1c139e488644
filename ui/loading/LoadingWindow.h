#pragma once
// The loading screen: covers the screen while start-up loads the config tables. Start-up opens it before
// the window manager's project folder is set, so its template lives at the resource root, where the
// manager looks last ("ui/Win_LoadingWindow", case ignored).

#include "framework/events/BaseSend.h"
#include "ui/window/BaseWindowWrapper.h"

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
 public:
  void InitMsg() override;
  void ClearMsg() override;

  // Nothing sends loading progress in this product.
  void OnLoadingProgress(const Pebblekit::SendArgs& args);
};
