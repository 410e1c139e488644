// The wardrobe, the item detail and the bonus summary over the shipped templates, skin table and
// attendant template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/l10n/Localization.h"
#include "engine/resources/Sprites.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "park/agents/Cashier.h"
#include "park/skins/SkinDataCheck.h"
#include "park/skins/SkinLogic.h"
#include "park/skins/SkinTerms.h"
#include "park/skins/ui/SkinBuffDescWIndow.h"
#include "park/skins/ui/SkinDetailWindow.h"
#include "park/skins/ui/SkinGridAdapter.h"
#include "park/skins/ui/SkinWindow.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "ui/ShippedWindowFixture.h"

using engine::PointerRouter;
using engine::SceneObject;
using Tidewell::RefSkin;
using Tidewell::SkinDetailWindow;
using Tidewell::SkinInfo;
using Tidewell::SkinLogic;
using Tidewell::SkinType;
using Tidewell::SkinWindow;

namespace {

// Shipped rows: hats 1-3 Common, 4-6 Rare, 7-8 Epic, 9 Legendary; clothes from 10, shoes from 19 alike.
class SkinWindowTest : public ShippedWindowTest {
 protected:
  // The order matters: the launch object supplies the path the skin table is loaded from, and the
  // table must be filled before Add looks up rows in it.
  void SetUp() override {
    ShippedWindowTest::SetUp();
    UseProjectFolder();
    ObjectPool::Instance().Init();
    SceneObject& launchObject = SceneObject::Create("Launch");
    launch = &launchObject.AddComponent<Tidewell::GameLaunch>();
    // Only its fields are wanted here, not the start-up it runs on its first frame.
    launch->SetEnabled(false);
    launch->mProjectShortName = "Tidewell";
    // The preview attendant depends on this list; a test that clears it before opening the window
    // gets a wardrobe without one.
    launch->mCashiers = {"Cashier", "Cashier_Helper"};
    SceneObject::Create("DataMgr").AddComponent<DataMgr>().Init("Tidewell");
    BaseRefDataMgr::LoadTableNow(RefSkin::cacheMap, launch->ProjectResPath(RefSkin::kTablePath));
    SkinLogic::Create();
  }
  void TearDown() override {
    // Drops the items this test added, so the next SetUp creates an empty inventory.
    SkinLogic::DestroyInstance();
    ShippedWindowTest::TearDown();
  }

  // Takes a row index of the skin table, 1 to 27, and dereferences the row, so the row must exist.
  // Tests identify the returned item by its mItemID, not by this index.
  static SkinInfo& Add(int index) { return *SkinLogic::Instance()->AddItem(*RefSkin::GetRef(index)); }

  // Can be called again after a close: the same window instance comes back, so references a test
  // took earlier still hold. The eight frames let the window open and fill its grid.
  SkinWindow& OpenWardrobe() {
    SkinWindow::OpenWindow();
    Frames(8);
    return *SkinWindow::Instance();
  }

  // The items of the grid's cells in sight, in order, with whether each shows the worn mark.
  static std::vector<std::pair<int, bool>> GridCells(const SkinWindow& window) {
    std::vector<std::pair<int, bool>> cells;
    const Tidewell::SkinGridAdapter& grid = *window.mSkinGridAdapter;
    // Reads the cells on show rather than the inventory, so the result proves what the player
    // sees; items scrolled out of sight are missing from it.
    for (std::size_t i = 0; i < grid.visibleCount(); ++i) {
      const Tidewell::SkinGridItemVH& cell = grid.GetVisible(i);
      cells.emplace_back(cell.mSkinGridItemVM.mSkinInfo->mItemID,
                         cell.mNibSkinGridItemArtView->mGOEquipedHint->IsActiveSelf());
    }
    return cells;
  }

  static int ShownVariant(const engine::Ref<SceneObject>& container) {
    for (std::size_t i = 0; i < container->childCount(); ++i) {
      // The child's index is the variant. Child 0 is the bare look, and for hats the index equals
      // the table row, so row 9 shows child 9. With no active child the result is -1.
      if (container->GetChild(i).IsActiveSelf()) return static_cast<int>(i);
    }
    return -1;
  }

  static const engine::Sprite* Texture(const std::string& name) {
    // Tests compare sprites by address, so this must find the same object that the window shows.
    return engine::Sprites::Find("Tidewell/RefTextures/" + name);
  }

  void Tap(const SceneObject& object) {
    // Goes through the pointer router instead of calling a handler, so a tap that nothing takes
    // fails with the object's name. The two frames after it let the view catch up.
    ASSERT_TRUE(PointerRouter::TapObject(object)) << object.name();
    Frames(2);
  }

  // Not owned: the component belongs to the Launch scene object made in SetUp.
  Tidewell::GameLaunch* launch = nullptr;
};

TEST_F(SkinWindowTest, AnEmptyInventoryShowsAnEmptyGridDefaultSlotsNoBuffButtonAndABarePreview) {
  SkinWindow& window = OpenWardrobe();
  const TQArt::NibSkinArtWin& art = *window.mArtWin;
  EXPECT_EQ(window.mSkinGridAdapter->itemCount(), 0);
  struct Slot {
    const TQArt::NibSkinGridItemArtView* cell;
    const char* content;
  };
  for (const Slot& slot : {Slot{art.mEquipHat.Get(), "SkinSlot_Hat"}, Slot{art.mEquipCloth.Get(), "SkinSlot_Cloth"},
                           Slot{art.mEquipShoes.Get(), "SkinSlot_Shoes"}}) {
    // An empty slot keeps its own silhouette over a shared empty background, and shows neither
    // grade nor worn mark.
    EXPECT_EQ(slot.cell->mImgBG->sprite(), Texture("SkinSlot_Empty"));
    EXPECT_EQ(slot.cell->mImgContent->sprite(), Texture(slot.content));
    EXPECT_FALSE(slot.cell->mGOEquipedHint->IsActiveSelf());
    EXPECT_FALSE(slot.cell->mTxtGrade->sceneObject().IsActiveSelf());
  }
  EXPECT_FALSE(art.mBtnBuffDesc->sceneObject().IsActiveSelf());
  ASSERT_NE(window.mCashier.Get(), nullptr);
  EXPECT_TRUE(window.mCashier->sceneObject().IsChildOf(*art.mHeroContainer));
  EXPECT_EQ(window.mCashier->sceneObject().layer(), 5);
  EXPECT_FALSE(window.mCashier->mUIContainer->IsActiveSelf());
  EXPECT_EQ(ShownVariant(window.mCashier->mHats), 0);
  EXPECT_EQ(ShownVariant(window.mCashier->mShoesLeft), 0);
}

TEST_F(SkinWindowTest, WearingFromTheDetailMarksTheCellDressesThePreviewAndASecondHatTakesOver) {
  // Items go in out of grade order, while the grid must list the highest grade first. Within
  // Common, row 1 stays ahead of row 2, which was added later. Row 10 is a cloth, so the hat tab
  // must leave it out.
  const int common = Add(1).mItemID;
  const int legendary = Add(9).mItemID;
  const int rare = Add(4).mItemID;
  const int commonLater = Add(2).mItemID;
  Add(10);
  SkinWindow& window = OpenWardrobe();
  EXPECT_EQ(GridCells(window), (std::vector<std::pair<int, bool>>{
                                   {legendary, false}, {rare, false}, {common, false}, {commonLater, false}}));

  // The first line hangs from the grid's top edge inside its padding, four cells to a line.
  const engine::UiRect& grid = *window.mArtWin->mScrollGridArtView->sceneObject().GetComponent<engine::UiRect>();
  const engine::Vec2 first = window.mSkinGridAdapter->GetVisible(0).uiRect()->ScreenCenter();
  const engine::Vec2 second = window.mSkinGridAdapter->GetVisible(1).uiRect()->ScreenCenter();
  // The y axis points up: half the grid's height leads from its centre to the top edge, then 14 of
  // padding and 120, half a cell, lead down to the first cell's centre, 134 below the edge.
  EXPECT_FLOAT_EQ(first.y, grid.ScreenCenter().y + grid.rectSize().y / 2 - 14 - 120);
  EXPECT_FLOAT_EQ(second.x - first.x, 220 + 16);

  // The Legendary hat's cell opens its detail.
  Tap(*window.mSkinGridAdapter->GetVisible(0).root());
  SkinDetailWindow& detail = *SkinDetailWindow::Instance();
  const TQArt::NibSkinDetailArtWin& art = *detail.mArtWin;
  ASSERT_TRUE(detail.hasOpen);
  EXPECT_EQ(detail.mSkinInfo->mItemID, legendary);
  EXPECT_EQ(art.mTxtName->text(), "Golden Crown");
  EXPECT_EQ(art.mTxtGrade->text(), "Legendary");
  EXPECT_EQ(art.mImgContent->sprite(), Texture("SkinIcon_GoldenCrown"));
  EXPECT_EQ(art.mTxtProfit->text(), "Profit + 81%");
  // This test does not fix the item's buff type, so the text is compared with the item's own
  // description; the next check rules out two empty strings matching.
  EXPECT_EQ(art.mTxtSpeed->text(), detail.mSkinInfo->mSkinBuffDesc());
  EXPECT_FALSE(art.mTxtSpeed->text().empty());
  EXPECT_TRUE(art.mBtnWear->sceneObject().IsActiveSelf());
  EXPECT_FALSE(art.mBtnRemove->sceneObject().IsActiveSelf());

  Tap(art.mBtnWear->sceneObject());
  // Wearing does not close the detail; it only swaps which of the two buttons is active.
  EXPECT_TRUE(detail.hasOpen);
  EXPECT_FALSE(art.mBtnWear->sceneObject().IsActiveSelf());
  EXPECT_TRUE(art.mBtnRemove->sceneObject().IsActiveSelf());
  EXPECT_EQ(GridCells(window)[0], std::make_pair(legendary, true));
  const TQArt::NibSkinGridItemArtView& wornHat = *window.mArtWin->mEquipHat;
  EXPECT_EQ(wornHat.mImgBG->sprite(), Texture("SkinBG_Legendary"));
  EXPECT_EQ(wornHat.mImgContent->sprite(), Texture("SkinIcon_GoldenCrown"));
  // The mark belongs to grid cells. A worn slot shows its item by picture and grade background
  // alone.
  EXPECT_FALSE(wornHat.mGOEquipedHint->IsActiveSelf());
  EXPECT_EQ(ShownVariant(window.mCashier->mHats), 9);
  EXPECT_TRUE(window.mArtWin->mBtnBuffDesc->sceneObject().IsActiveSelf());

  // Another hat from the grid replaces it; the worn slot's cell opens the hat now worn.
  Tap(art.mBtnClose->sceneObject());
  // Gives the detail time to close before the grid beneath it is tapped.
  Frames(6);
  // Cell 1 is still the Rare hat, since wearing an item does not reorder the grid.
  Tap(*window.mSkinGridAdapter->GetVisible(1).root());
  Tap(art.mBtnWear->sceneObject());
  // One hat at a time: the mark moves from the Legendary hat to the Rare one, and both stay in the
  // inventory.
  EXPECT_EQ(GridCells(window), (std::vector<std::pair<int, bool>>{
                                   {legendary, false}, {rare, true}, {common, false}, {commonLater, false}}));
  EXPECT_EQ(ShownVariant(window.mCashier->mHats), 4);
  Tap(art.mBtnClose->sceneObject());
  Frames(6);
  Tap(wornHat.mBtnMain->sceneObject());
  // The slot opens the same detail window as the grid, now holding the Rare hat.
  EXPECT_EQ(detail.mSkinInfo->mItemID, rare);

  // Remove leaves the slot empty.
  Tap(art.mBtnRemove->sceneObject());
  EXPECT_EQ(SkinLogic::Instance()->mCurHat(), nullptr);
  EXPECT_EQ(wornHat.mImgContent->sprite(), Texture("SkinSlot_Hat"));
  EXPECT_EQ(ShownVariant(window.mCashier->mHats), 0);
  // The bonus button goes away again, because nothing is worn any more.
  EXPECT_FALSE(window.mArtWin->mBtnBuffDesc->sceneObject().IsActiveSelf());
}

TEST_F(SkinWindowTest, TabsShowTheirSlotAndTheShownTabSurvivesReopening) {
  // Row 13 is the first Rare cloth and row 27 the Legendary shoes, so with the hat below each tab
  // has exactly one item.
  const int cloth = Add(13).mItemID;
  const int shoes = Add(27).mItemID;
  Add(1);
  SkinWindow& window = OpenWardrobe();
  const TQArt::NibSkinArtWin& art = *window.mArtWin;
  // The button of the tab on show is the one that cannot be pressed; hats come first.
  EXPECT_FALSE(art.mBtnHat->interactable());
  EXPECT_TRUE(art.mBtnCloth->interactable());
  Tap(art.mBtnCloth->sceneObject());
  EXPECT_EQ(GridCells(window), (std::vector<std::pair<int, bool>>{{cloth, false}}));
  EXPECT_TRUE(art.mBtnHat->interactable());
  EXPECT_FALSE(art.mBtnCloth->interactable());

  Tap(art.mBtnClose->sceneObject());
  Frames(6);
  ASSERT_FALSE(window.hasOpen);
  OpenWardrobe();
  // The tab is kept in the window instance, which outlives the close, so reopening must not fall
  // back to hats.
  EXPECT_EQ(window.mShowSkinType, SkinType::Cloth);
  EXPECT_EQ(GridCells(window), (std::vector<std::pair<int, bool>>{{cloth, false}}));
  Tap(art.mBtnShoes->sceneObject());
  EXPECT_EQ(GridCells(window), (std::vector<std::pair<int, bool>>{{shoes, false}}));
}

TEST_F(SkinWindowTest, TheSummaryShowsTheGlobalBonusAndTheBuffLinesOfWornItemsAboveCommon) {
  Add(10).Wear();
  Add(1).Wear();
  SkinWindow& window = OpenWardrobe();
  Tap(window.mArtWin->mBtnBuffDesc->sceneObject());
  Tidewell::SkinBuffDescWIndow& summary = *Tidewell::SkinBuffDescWIndow::Instance();
  const TQArt::NibSkinBuffDescArtWin& art = *summary.mArtWin;
  ASSERT_TRUE(summary.hasOpen);
  // The figure reads as a sum: two Common items at 3% each make 6%. Further down the Rare cloth's
  // 9% takes the place of the Common cloth's 3%, which gives 12%.
  EXPECT_EQ(art.mTxtGlobalBuffDesc->text(), "Profit+6%");
  for (const auto* line : {&art.mTxtBuffADesc, &art.mTxtBuffBDesc, &art.mTxtBuffCDesc}) {
    // Common items count towards the profit but bring no buff line, so the three lines stay
    // hidden.
    EXPECT_FALSE((*line)->sceneObject().IsActiveSelf());
  }
  Tap(art.mBtnClose->sceneObject());
  Frames(6);

  SkinInfo& rareCloth = Add(13);
  // Fixing the buff type makes the expected line known: MoveFaster fills line B and leaves A and C
  // hidden. It is set before the item is worn and the summary opened again.
  rareCloth.mSkinBuffType = Tidewell::SkinBuffType::MoveFaster;
  rareCloth.Wear();
  Tap(window.mArtWin->mBtnBuffDesc->sceneObject());
  EXPECT_EQ(art.mTxtGlobalBuffDesc->text(), "Profit+12%");
  EXPECT_FALSE(art.mTxtBuffADesc->sceneObject().IsActiveSelf());
  EXPECT_TRUE(art.mTxtBuffBDesc->sceneObject().IsActiveSelf());
  EXPECT_EQ(art.mTxtBuffBDesc->text(), "Increase movement speed by 30%");
  EXPECT_FALSE(art.mTxtBuffCDesc->sceneObject().IsActiveSelf());
}

TEST_F(SkinWindowTest, DraggingOverTheWindowTurnsThePreviewAboutTheUpAxis) {
  SkinWindow& window = OpenWardrobe();
  SceneObject& preview = window.mCashier->sceneObject();
  const engine::Vec2 from{540.0f, 1400.0f};
  // The drag is one press, ten moves with only the second flag set, and a release with only the
  // third. isDragging follows the press and the release.
  PointerRouter::Process({from, true, true, false});
  EXPECT_TRUE(window.isDragging);
  for (int step = 1; step <= 10; ++step) {
    PointerRouter::Process({{from.x + 10.0f * static_cast<float>(step), from.y}, false, true, false});
  }
  PointerRouter::Process({{from.x + 100.0f, from.y}, false, false, true});
  EXPECT_FALSE(window.isDragging);
  const engine::Vec3 turned = preview.rotation() * engine::Vec3::Forward();
  // Ten steps of 10 make 100 to the right, and the preview turns by -10 degrees, so 0.1 degree for
  // each unit, negative to the right. Comparing the forward direction avoids the two signs a
  // quaternion can have for one rotation.
  const engine::Vec3 expected = engine::Quat::AngleAxis(-10.0f, engine::Vec3::Up()) * engine::Vec3::Forward();
  EXPECT_NEAR(turned.x, expected.x, 1e-5f);
  EXPECT_NEAR(turned.y, expected.y, 1e-5f);
  EXPECT_NEAR(turned.z, expected.z, 1e-5f);
}

TEST_F(SkinWindowTest, WithoutAttendantTemplatesTheWardrobeRunsWithoutAPreview) {
  // Must come before the window opens, as the preview is made from this list.
  launch->mCashiers.clear();
  engine::LogCapture log;
  // A worn item makes the window handle an outfit although there is no attendant to dress.
  Add(4).Wear();
  SkinWindow& window = OpenWardrobe();
  EXPECT_TRUE(window.hasOpen);
  EXPECT_EQ(window.mCashier.Get(), nullptr);
  EXPECT_EQ(window.mArtWin->mHeroContainer->childCount(), 0u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the wardrobe has no preview"));
  EXPECT_EQ(window.mSkinGridAdapter->itemCount(), 1);
  // A full drag with no preview to turn; the test only needs it to pass without touching the null
  // mCashier.
  PointerRouter::Process({{540.0f, 1400.0f}, true, true, false});
  PointerRouter::Process({{700.0f, 1400.0f}, false, true, false});
  PointerRouter::Process({{700.0f, 1400.0f}, false, false, true});
}

TEST_F(SkinWindowTest, TheDetailRefusesAnItemWhoseRowIsGone) {
  SkinInfo& item = Add(4);
  // The table has 27 rows, so 999 has none, although the item itself is still in the inventory.
  item.SetSkinID(999);
  engine::LogCapture log;
  SkinDetailWindow::OpenWin(item);
  Frames(4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SkinDetailWindow: item"));
  // The instance exists even after a refusal, so hasOpen tells whether it is showing. mSkinInfo
  // stays null, so the refused item is not kept.
  SkinDetailWindow* detail = SkinDetailWindow::Instance();
  ASSERT_NE(detail, nullptr);
  EXPECT_FALSE(detail->hasOpen);
  EXPECT_EQ(detail->mSkinInfo, nullptr);
}

TEST_F(SkinWindowTest, TheShippedTableCoversEveryGradeWithSpritesAndTextsInEveryLanguage) {
  EXPECT_EQ(Tidewell::CheckSkinData(), 0);
  ASSERT_EQ(RefSkin::cacheMap.Size(), 27u);
  const engine::TermsTable& terms = engine::Localization::Table();
  // Gathers the fixed terms, then the row names and the labels, so that one loop can check them in
  // all languages of the table.
  std::vector<std::string> needed(Tidewell::SkinTerms::kAll.begin(), Tidewell::SkinTerms::kAll.end());
  for (const auto& [index, row] : RefSkin::cacheMap) {
    EXPECT_NE(row->BGSprite(), nullptr) << index;
    EXPECT_NE(row->IconSprite(), nullptr) << index;
    needed.push_back(row->Name);
  }
  for (const char* label : {"Wardrobe", "Hat", "Cloth", "Shoes", "Wear", "Remove", "Outfit Bonus"})
    needed.push_back(label);
  for (const std::string& term : needed) {
    for (std::size_t language = 0; language < terms.Languages().size(); ++language) {
      // A non-fatal check, so one run lists all missing pairs of term and language.
      EXPECT_TRUE(terms.Find(term, language).has_value()) << term << " in " << terms.Languages()[language];
    }
  }
  // Comes after the loop above, which looks terms up by language index and does not depend on the
  // current language. The two texts below do.
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Deutsch"));
  SkinInfo& item = Add(13);
  item.mSkinBuffType = Tidewell::SkinBuffType::ProducerFaster;
  // Row 13 is Rare, and a Rare ProducerFaster buff is 25%; the same grade gives 30% for
  // MoveFaster.
  EXPECT_EQ(item.mSkinBuffDesc(), "Arbeitseffizienz um 25% erhöht");
  EXPECT_EQ(Tidewell::SkinTerms::GradeName(Tidewell::SkinGrade::Legendary), "Legendär");
}

}  // namespace
