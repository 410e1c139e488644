/*
 * Registers the loading window and its art record as components and subscribes the window to
 * progress messages, which its handler ignores.
 */
#include "ui/loading/LoadingWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/events/Send.h"
#include "ui/loading/LoadingArtWin.h"

namespace {
const engine::ComponentRegistrar<LoadingWindow> registerLoadingWindow;
const engine::ComponentRegistrar<TQArt::LoadingArtWin> registerLoadingArtWin;
}  // namespace

void LoadingWindow::InitMsg() {
  Pebblekit::Send::RegisterMsg(Pebblekit::SendType::LoadingProgress, {this, &LoadingWindow::OnLoadingProgress});
}

// Names the same message type, object and method as InitMsg, so the two stay a pair.
void LoadingWindow::ClearMsg() {
  Pebblekit::Send::UnregisterMsg(Pebblekit::SendType::LoadingProgress, {this, &LoadingWindow::OnLoadingProgress});
}

void LoadingWindow::OnLoadingProgress(const Pebblekit::SendArgs& /*args*/) {}
