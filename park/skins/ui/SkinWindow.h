#pragma once
// The wardrobe: three slot tabs over a recycling grid of the owned items of the shown slot (best grade
// first), the three worn slots, and a preview of the first attendant wearing them that the player turns
// by dragging over the window. Without attendant templates the window runs without a preview.

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTargets.h"
#include "park/SkinGrade.h"
#include "park/agents/Cashier.h"
#include "park/skins/ui/SkinArtRecords.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class LGEventSkinChange;
class SkinGridAdapter;
class SkinInfo;

class SkinWindow : public BaseWindowWrapper<SkinWindow>,
                   public engine::PressTarget,
                   public engine::ReleaseTarget,
                   public engine::DragTarget {
 public:
  // Degrees the preview turns per pixel of drag to the right.
  static constexpr float kTurnPerPixel = -0.1f;

  TQArt::NibSkinArtWin* mArtWin = nullptr;
  SkinGridAdapter* mSkinGridAdapter = nullptr;
  SkinType mShowSkinType = SkinType::Hat;
  // The preview's look; empty without a preview.
  engine::Ref<Cashier> mCashier;
  bool isDragging = false;
  engine::Vec2 startMousePosition;

  void Refresh();
  void ReloadBySkinType(SkinType skinType);
  void SelectType(SkinType skinType);
  void SetEquipView(TQArt::NibSkinGridItemArtView* cell, const SkinInfo* skinInfo, SkinType skinType);
  void RefreshBtns();
  void RefreshCashier();
  void OnInitData();
  void OnSkinChange(const LGEventSkinChange& evt);
  void OnBtnBuffDesc();
  static bool IsPointerOverUIObject(const engine::PointerEvent& e);

  virtual void OnPointerDown(const engine::PointerEvent& e);
  virtual void OnPointerUp(const engine::PointerEvent& e);
  virtual void OnDrag(const engine::PointerEvent& e);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void OnPressed(const engine::PointerEvent& data) override { OnPointerDown(data); }
  void OnReleased(const engine::PointerEvent& data) override { OnPointerUp(data); }
  void OnDragged(const engine::PointerEvent& data) override { OnDrag(data); }

 private:
  void MakePreview();
  // Adds (InitMsg) or removes (ClearMsg) every button and bus listener.
  void Listen(bool add);
  void OnBtnHat() { SelectType(SkinType::Hat); }
  void OnBtnCloth() { SelectType(SkinType::Cloth); }
  void OnBtnShoes() { SelectType(SkinType::Shoes); }
  void OnEquipHat();
  void OnEquipCloth();
  void OnEquipShoes();
  void OpenDetailOfWorn(SkinType skinType);
};

}  // namespace Tidewell
