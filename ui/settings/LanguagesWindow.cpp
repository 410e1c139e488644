/*
 * Fills the template's buttons with the enabled languages and passes a clicked one to DataMgr.
 * InitCtrl collects the buttons and gives each its index; Refresh and OnClickLang use that index
 * into the language list, so both depend on the order of mBtns.
 */
#include "ui/settings/LanguagesWindow.h"

#include <cstddef>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "shell/DataMgr.h"

namespace {

const engine::ComponentRegistrar<LanguagesWindow> registerLanguagesWindow;

// Active below the container, whether or not the window itself is shown yet.
bool ActiveUnder(const engine::SceneObject& object, const engine::SceneObject& container) {
  // The container's own flag is not looked at; an object outside the container is checked up to
  // its root.
  for (const engine::SceneObject* at = &object; at && at != &container; at = at->parent()) {
    if (!at->IsActiveSelf()) return false;
  }
  return true;
}

}  // namespace

void LanguagesWindow::InitCtrl() {
  mLanguagesArtWin = GetComponent<TQArt::LanguagesArtWin>();
  const engine::SceneObject* container = mLanguagesArtWin ? mLanguagesArtWin->mBtnContainer.Get() : nullptr;
  if (!container) return;
  for (engine::Button* button : container->FindComponentsBelow<engine::Button>(true)) {
    // Inactive buttons are left out before indexes are given, so there are no gaps: if the second
    // of three is inactive, the third gets index 1. This must run before Refresh, which
    // deactivates surplus buttons.
    if (!ActiveUnder(button->sceneObject(), *container)) continue;
    const int index = static_cast<int>(mBtns.size());
    button->onClick.Add({*this, [this, index] { OnClickLang(index); }});
    mBtns.emplace_back(*button);
  }
}

void LanguagesWindow::OnPreOpen() {
  engine::Log::Info("LanguagesWindow PreOpen");
  BaseWindow::OnPreOpen();
  Refresh();
}

void LanguagesWindow::Refresh() {
  const std::vector<std::string>& langs = engine::Localization::EnabledLanguages();
  engine::Log::Info(engine::Culture::Format("Refresh langs {0}", langs.size()));
  for (std::size_t a = 0; a < mBtns.size(); ++a) {
    engine::Button* button = mBtns[a].Get();
    if (!button) continue;
    // With 10 buttons and 7 languages, buttons 7 to 9 are hidden; languages beyond the last button
    // are not shown.
    const bool shown = a < langs.size();
    button->sceneObject().SetActive(shown);
    if (!shown) continue;
    if (engine::Text* label = button->sceneObject().FindComponentBelow<engine::Text>(true)) label->SetText(langs[a]);
  }
}

// Only the close button is wired here and unwired in ClearMsg; the language buttons got their
// handlers in InitCtrl.
void LanguagesWindow::InitMsg() {
  if (engine::Button* close = mLanguagesArtWin ? mLanguagesArtWin->mBtnClose.Get() : nullptr) {
    close->onClick.Add({this, &LanguagesWindow::OnCloseWin});
  }
}

void LanguagesWindow::ClearMsg() {
  if (engine::Button* close = mLanguagesArtWin ? mLanguagesArtWin->mBtnClose.Get() : nullptr) {
    close->onClick.Remove({this, &LanguagesWindow::OnCloseWin});
  }
}

void LanguagesWindow::OnClickLang(int index) {
  CloseWindow();
  const std::vector<std::string>& langs = engine::Localization::EnabledLanguages();
  // The list is read again at the click, so the index is checked against its present size; out of
  // range, the window closes and the language stays.
  if (index < 0 || static_cast<std::size_t>(index) >= langs.size()) return;
  if (DataMgr* data = DataMgr::Instance()) {
    data->SetLaungue(langs[static_cast<std::size_t>(index)]);
  } else {
    engine::Log::Error("LanguagesWindow OnClickLang: the scene has no DataMgr");
  }
}

void LanguagesWindow::OnCloseWin() { CloseWindow(); }
