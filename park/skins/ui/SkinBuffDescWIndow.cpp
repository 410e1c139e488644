/*
 * Fills a read-only summary from SkinLogic before the window opens. InitCtrl finds the art record,
 * OnPreOpen writes the global bonus and lets ShowBuffLine decide per worn item whether its line
 * appears, and InitMsg and ClearMsg attach and detach the close button.
 */
#include "park/skins/ui/SkinBuffDescWIndow.h"

#include "engine/scene/ComponentRegistry.h"
#include "park/skins/SkinLogic.h"

namespace Tidewell {
namespace {

const engine::ComponentRegistrar<SkinBuffDescWIndow> registerSkinBuffDescWIndow;

void ShowBuffLine(engine::Text* line, const SkinInfo* worn) {
  if (!line) return;
  // An empty slot and a Common item both hide their line: with a Common hat, no cloth and better
  // shoes, only line C remains.
  const bool shown = worn && worn->mRefSkin->SkinGrade != SkinGrade::Common;
  line->sceneObject().SetActive(shown);
  if (shown) line->SetText(worn->mSkinBuffDesc());
}

}  // namespace

void SkinBuffDescWIndow::InitCtrl() { mArtWin = GetComponent<TQArt::NibSkinBuffDescArtWin>(); }

void SkinBuffDescWIndow::OnPreOpen() {
  const SkinLogic* skins = SkinLogic::Instance();
  if (!mArtWin || !skins) return;
  if (engine::Text* global = mArtWin->mTxtGlobalBuffDesc.Get()) global->SetText(skins->mEffectDesc());
  ShowBuffLine(mArtWin->mTxtBuffADesc.Get(), skins->mCurHat());
  ShowBuffLine(mArtWin->mTxtBuffBDesc.Get(), skins->mCurCloth());
  ShowBuffLine(mArtWin->mTxtBuffCDesc.Get(), skins->mCurShoes());
}

void SkinBuffDescWIndow::InitMsg() {
  if (engine::Button* close = mArtWin ? mArtWin->mBtnClose.Get() : nullptr) {
    close->onClick.Add({static_cast<BaseWindow*>(this), &BaseWindow::CloseWindow});
  }
}

void SkinBuffDescWIndow::ClearMsg() {
  if (engine::Button* close = mArtWin ? mArtWin->mBtnClose.Get() : nullptr) {
    close->onClick.Remove({static_cast<BaseWindow*>(this), &BaseWindow::CloseWindow});
  }
}

}  // namespace Tidewell
