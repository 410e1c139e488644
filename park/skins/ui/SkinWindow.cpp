/*
 * Runs the wardrobe: it loads the grid for the chosen tab, draws the worn slots and dresses a
 * preview figure. InitCtrl adds the grid adapter and makes the preview; OnPreOpen then loads the
 * list and draws the rest. A tab tap goes through SelectType and updates only the list and the
 * tabs, while a skin change arrives as an event and redraws through Refresh without reloading the
 * list. mShowSkinType holds the current tab, and mSkinGridAdapter->Data tells whether the grid can
 * take items yet.
 */
#include "park/skins/ui/SkinWindow.h"

#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerRouter.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "park/agents/Cashier.h"
#include "park/skins/SkinLogic.h"
#include "park/skins/ui/SkinBuffDescWIndow.h"
#include "park/skins/ui/SkinDetailWindow.h"
#include "park/skins/ui/SkinGridAdapter.h"
#include "shell/GameLaunch.h"
#include "shell/events/ParkEvents.h"

namespace Tidewell {
namespace {

const engine::ComponentRegistrar<SkinWindow> registerSkinWindow;

constexpr int kUILayer = 5;

// Serves both adding and removing, so the two work on the same pairs; a missing button is skipped.
// Window is deduced from both arguments, so the pointer and the handler must name the same class.
template <typename Window>
void Bind(engine::Button* button, Window* window, void (Window::*handler)(), bool add) {
  if (!button) return;
  if (add) {
    button->onClick.Add({window, handler});
  } else {
    button->onClick.Remove({window, handler});
  }
}

engine::Button* MainOf(const engine::Ref<TQArt::NibSkinGridItemArtView>& cell) {
  return cell ? cell->mBtnMain.Get() : nullptr;
}

}  // namespace

void SkinWindow::InitCtrl() {
  mArtWin = GetComponent<TQArt::NibSkinArtWin>();
  if (!mArtWin) return;
  if (TQArt::ScrollGridArtView* grid = mArtWin->mScrollGridArtView.Get()) {
    mSkinGridAdapter = &grid->sceneObject().AddComponent<SkinGridAdapter>();
    mSkinGridAdapter->SetParameters(grid->mGridParams);
    // The adapter makes its list only on its first frame, so a load tried earlier is skipped and
    // this listener does it once the grid is ready.
    mSkinGridAdapter->onInitialized.Add({this, &SkinWindow::OnInitData});
  }
  MakePreview();
}

void SkinWindow::MakePreview() {
  engine::SceneObject* container = mArtWin->mHeroContainer.Get();
  if (!container) return;
  // Detaching takes the child out of the container's count, so the loop ends even if Destroy takes
  // effect later. Taking the last child first leaves the other indices alone.
  while (container->childCount() > 0) {
    engine::SceneObject& child = container->GetChild(container->childCount() - 1);
    child.SetParent(nullptr, false);
    child.Destroy();
  }
  const GameLaunch* launch = GameLaunch::Instance();
  if (!launch || launch->mCashiers.empty()) {
    engine::Log::Warning("SkinWindow: no attendant template, the wardrobe has no preview");
    return;
  }
  engine::SceneObject* preview =
      ObjectPool::Instance().Get(launch->ProjectResPath("Agent"), launch->mCashiers[0], container, true);
  if (!preview) return;
  // Sets the layer and the local rotation and scale outright, so that the preview doesn't depend
  // on what its pooled object comes with.
  preview->SetLayer(kUILayer);
  preview->SetLocalRotation(engine::Quat::Identity());
  preview->SetLocalScale({1.0f, 1.0f, 1.0f});
  mCashier = preview->GetComponent<Cashier>();
  if (!mCashier.Get())
    engine::Log::Error("SkinWindow: the attendant template " + launch->mCashiers[0] + " has no look");
}

void SkinWindow::InitMsg() { Listen(true); }

void SkinWindow::ClearMsg() { Listen(false); }

void SkinWindow::Listen(bool add) {
  if (!mArtWin) return;
  // The cast makes the pointer match BaseWindow, the class of the handler, as Bind's deduction
  // requires.
  Bind(mArtWin->mBtnClose.Get(), static_cast<BaseWindow*>(this), &BaseWindow::CloseWindow, add);
  Bind(MainOf(mArtWin->mEquipHat), this, &SkinWindow::OnEquipHat, add);
  Bind(MainOf(mArtWin->mEquipCloth), this, &SkinWindow::OnEquipCloth, add);
  Bind(MainOf(mArtWin->mEquipShoes), this, &SkinWindow::OnEquipShoes, add);
  Bind(mArtWin->mBtnHat.Get(), this, &SkinWindow::OnBtnHat, add);
  Bind(mArtWin->mBtnCloth.Get(), this, &SkinWindow::OnBtnCloth, add);
  Bind(mArtWin->mBtnShoes.Get(), this, &SkinWindow::OnBtnShoes, add);
  Bind(mArtWin->mBtnBuffDesc.Get(), this, &SkinWindow::OnBtnBuffDesc, add);
  if (add) {
    Pebblekit::EventManager::AddListener<LGEventSkinChange>(this, &SkinWindow::OnSkinChange);
  } else {
    Pebblekit::EventManager::RemoveListener<LGEventSkinChange>(this, &SkinWindow::OnSkinChange);
  }
}

void SkinWindow::OnPreOpen() {
  OnInitData();
  Refresh();
}

void SkinWindow::OnInitData() {
  if (mSkinGridAdapter && mSkinGridAdapter->Data) {
    ReloadBySkinType(mShowSkinType);
  } else {
    engine::Log::Info("mSkinGridAdapter.Data  is NULL");
  }
}

// Needs a non-null adapter and Data, which OnInitData checks before calling. Without SkinLogic the
// item list is empty, and the grid is reset to that rather than left as it was.
void SkinWindow::ReloadBySkinType(SkinType skinType) {
  const SkinLogic* skins = SkinLogic::Instance();
  const std::vector<SkinInfo*> items = skins ? skins->SkinInfoOfType(skinType) : std::vector<SkinInfo*>{};
  engine::Log::Info(
      engine::Culture::Format("ReloadBySkinType skinType:{0},skinnum:{1}", engine::EnumName(skinType), items.size()));
  std::vector<SkinGridItemVM> models;
  models.reserve(items.size());
  for (SkinInfo* item : items) models.push_back({item});
  mSkinGridAdapter->Data->ResetItems(std::move(models));
}

void SkinWindow::Refresh() {
  // Redraws the cells in view, and with them their worn hints; the list itself stays as OnInitData
  // loaded it.
  if (mSkinGridAdapter && mSkinGridAdapter->Data) mSkinGridAdapter->RefreshVisibleItems();
  RefreshBtns();
  RefreshCashier();
  if (!mArtWin) return;
  const SkinLogic* skins = SkinLogic::Instance();
  const SkinInfo* hat = skins ? skins->mCurHat() : nullptr;
  const SkinInfo* cloth = skins ? skins->mCurCloth() : nullptr;
  const SkinInfo* shoes = skins ? skins->mCurShoes() : nullptr;
  SetEquipView(mArtWin->mEquipHat.Get(), hat, SkinType::Hat);
  SetEquipView(mArtWin->mEquipCloth.Get(), cloth, SkinType::Cloth);
  SetEquipView(mArtWin->mEquipShoes.Get(), shoes, SkinType::Shoes);
  if (engine::Button* buffDesc = mArtWin->mBtnBuffDesc.Get()) {
    // The summary button appears only when there is a global effect text to read.
    buffDesc->sceneObject().SetActive(skins && !skins->mEffectDesc().empty());
  }
}

void SkinWindow::SetEquipView(TQArt::NibSkinGridItemArtView* cell, const SkinInfo* skinInfo, SkinType skinType) {
  if (!cell) return;
  // Worn slots show no grade: FillSkinCell may still write the text, but it doesn't switch the
  // label back on.
  if (engine::Text* grade = cell->mTxtGrade.Get()) grade->sceneObject().SetActive(false);
  if (skinInfo) {
    // Passing false keeps the worn hint hidden, though the item is worn.
    FillSkinCell(*cell, *skinInfo, false);
    return;
  }
  if (engine::SceneObject* hint = cell->mGOEquipedHint.Get()) hint->SetActive(false);
  if (engine::Image* bg = cell->mImgBG.Get()) bg->SetSprite(mArtWin->mDefaultBG);
  // Anything but Hat or Cloth gets the shoes sprite.
  const engine::Sprite* empty = skinType == SkinType::Hat     ? mArtWin->mDefalutHat
                                : skinType == SkinType::Cloth ? mArtWin->mDefalutCloth
                                                              : mArtWin->mDefalutShoes;
  if (engine::Image* content = cell->mImgContent.Get()) content->SetSprite(empty);
}

void SkinWindow::RefreshBtns() {
  if (!mArtWin) return;
  // The current tab's button is disabled, so with Hat shown only Cloth and Shoes can be tapped.
  if (engine::Button* hat = mArtWin->mBtnHat.Get()) hat->SetInteractable(mShowSkinType != SkinType::Hat);
  if (engine::Button* cloth = mArtWin->mBtnCloth.Get()) cloth->SetInteractable(mShowSkinType != SkinType::Cloth);
  if (engine::Button* shoes = mArtWin->mBtnShoes.Get()) shoes->SetInteractable(mShowSkinType != SkinType::Shoes);
}

void SkinWindow::RefreshCashier() {
  Cashier* preview = mCashier.Get();
  if (!preview) return;
  if (engine::SceneObject* panel = preview->mUIContainer.Get()) panel->SetActive(false);
  preview->RefreshBySkin();
}

void SkinWindow::SelectType(SkinType skinType) {
  // Set first, because both calls below read it.
  mShowSkinType = skinType;
  OnInitData();
  RefreshBtns();
}

void SkinWindow::OnSkinChange(const LGEventSkinChange& /*evt*/) { Refresh(); }

void SkinWindow::OnBtnBuffDesc() { SkinBuffDescWIndow::OpenWindow(); }

void SkinWindow::OnEquipHat() { OpenDetailOfWorn(SkinType::Hat); }
void SkinWindow::OnEquipCloth() { OpenDetailOfWorn(SkinType::Cloth); }
void SkinWindow::OnEquipShoes() { OpenDetailOfWorn(SkinType::Shoes); }

void SkinWindow::OpenDetailOfWorn(SkinType skinType) {
  const SkinLogic* skins = SkinLogic::Instance();
  if (SkinInfo* worn = skins ? skins->CurOfType(skinType) : nullptr) SkinDetailWindow::OpenWin(*worn);
}

bool SkinWindow::IsPointerOverUIObject(const engine::PointerEvent& e) {
  return engine::PointerRouter::IsPointerOverUI(e.position);
}

void SkinWindow::OnPointerDown(const engine::PointerEvent& e) {
  if (!IsPointerOverUIObject(e)) return;
  isDragging = true;
  startMousePosition = e.position;
}

void SkinWindow::OnDrag(const engine::PointerEvent& e) {
  if (!isDragging) return;
  if (Cashier* outfit = mCashier.Get()) {
    engine::SceneObject& preview = outfit->sceneObject();
    // Only the movement since the last event counts: going from x 200 to 250 gives 50 * -0.1 = -5
    // degrees. Multiplying from the left turns the figure about the world's up axis, whatever its
    // present rotation.
    const float degrees = (e.position.x - startMousePosition.x) * kTurnPerPixel;
    preview.SetRotation(engine::Quat::AngleAxis(degrees, engine::Vec3::Up()) * preview.rotation());
  }
  // Moves the reference point on; without it each event would add the whole distance from the
  // press again.
  startMousePosition = e.position;
}

void SkinWindow::OnPointerUp(const engine::PointerEvent& /*e*/) { isDragging = false; }

}  // namespace Tidewell
