/*
 * Makes the skin windows and the grid item known to the component registry and binds their members
 * to template fields. Each type has a registrar, and its BindFields pairs a key with the member
 * that takes the value. The code holds no behaviour beyond that wiring.
 */
#include "park/skins/ui/SkinArtRecords.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
// Nothing refers to these by name; their construction during static initialisation is what
// registers the types.
const engine::ComponentRegistrar<NibSkinGridItemArtView> registerNibSkinGridItemArtView;
const engine::ComponentRegistrar<NibSkinArtWin> registerNibSkinArtWin;
const engine::ComponentRegistrar<NibSkinDetailArtWin> registerNibSkinDetailArtWin;
const engine::ComponentRegistrar<NibSkinBuffDescArtWin> registerNibSkinBuffDescArtWin;
}  // namespace

// The key is the name a template uses for the field, so renaming a member must leave its string
// alone unless the templates change too.
void NibSkinGridItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("mBtnMain", mBtnMain);
  fields("mGOEquipedHint", mGOEquipedHint);
  fields("mImgBG", mImgBG);
  fields("mImgContent", mImgContent);
  fields("mTxtGrade", mTxtGrade);
}

void NibSkinArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mTxtEffect", mTxtEffect);
  fields("mHeroContainer", mHeroContainer);
  fields("mDefaultBG", mDefaultBG);
  // Hat, cloth and shoes each have one field in the three groups that follow, mDefalut, mEquip and
  // mBtn, so a further slot would need an entry in each. The keys repeat the members' spelling
  // letter for letter.
  fields("mDefalutHat", mDefalutHat);
  fields("mDefalutCloth", mDefalutCloth);
  fields("mDefalutShoes", mDefalutShoes);
  fields("mEquipHat", mEquipHat);
  fields("mEquipCloth", mEquipCloth);
  fields("mEquipShoes", mEquipShoes);
  fields("mBtnHat", mBtnHat);
  fields("mBtnCloth", mBtnCloth);
  fields("mBtnShoes", mBtnShoes);
  fields("mScrollGridArtView", mScrollGridArtView);
  fields("mBtnBuffDesc", mBtnBuffDesc);
}

void NibSkinDetailArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mTxtName", mTxtName);
  fields("mTxtGrade", mTxtGrade);
  fields("mImgContent", mImgContent);
  fields("mTxtProfit", mTxtProfit);
  fields("mTxtSpeed", mTxtSpeed);
  fields("mBtnWear", mBtnWear);
  fields("mBtnRemove", mBtnRemove);
}

void NibSkinBuffDescArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mTxtGlobalBuffDesc", mTxtGlobalBuffDesc);
  fields("mTxtBuffADesc", mTxtBuffADesc);
  fields("mTxtBuffBDesc", mTxtBuffBDesc);
  fields("mTxtBuffCDesc", mTxtBuffCDesc);
}

}  // namespace TQArt
