#pragma once
// Skin tests: the park fixture with a skin table given as text and the skin manager over it, rebuilt as
// a restart does.

#include <string_view>

#include "framework/prefs/CfgPublicData.h"
#include "framework/refdata/D2TableMgr.h"
#include "park/ParkFixture.h"
#include "park/skins/RefSkin.h"
#include "park/skins/SkinLogic.h"

namespace skintest {

// Per slot: hats 1-4, clothes 10-12, shoes 19-20; Legendary only as a hat.
inline constexpr std::string_view kSkins =
    "skin\nIndex\tName\tSkinType\tSkinGrade\tPrefab\tProfit\tSpeed\tBGStr\tIconStr\n"
    "1\tCap\tHat\tCommon\tH1\t3\t0\tBG_C\tI_1\n"
    "2\tVisor\tHat\tRare\tH2\t9\t25\tBG_R\tI_2\n"
    "3\tHood\tHat\tEpic\tH3\t27\t33\tBG_E\tI_3\n"
    "4\tCrown\tHat\tLegendary\tH4\t81\t40\tBG_L\tI_4\n"
    "10\tTee\tCloth\tCommon\tC1\t3\t0\tBG_C\tI_10\n"
    "11\tVest\tCloth\tRare\tC2\t9\t25\tBG_R\tI_11\n"
    "12\tSuit\tCloth\tEpic\tC3\t27\t33\tBG_E\tI_12\n"
    "19\tFlops\tShoes\tCommon\tS1\t3\t0\tBG_C\tI_19\n"
    "20\tFins\tShoes\tRare\tS2\t9\t25\tBG_R\tI_20\n";

}  // namespace skintest

class SkinTest : public ParkTest {
 protected:
  SkinTest() { LoadSkins(skintest::kSkins); }

  static void LoadSkins(std::string_view table) {
    Tidewell::RefSkin::Reset();
    D2TableMgr::LoadByTable(Tidewell::RefSkin::cacheMap, D2TableMgr::LoadTableByText("Skin", table, 2, 3));
  }

  static Tidewell::SkinLogic& Skins() { return *Tidewell::SkinLogic::Instance(); }

  // The new item of a row.
  static Tidewell::SkinInfo& Add(int index) { return *Skins().AddItem(*Tidewell::RefSkin::GetRef(index)); }

  // Every key object goes and the manager loads again from the same store.
  Tidewell::SkinLogic& Restart() {
    Tidewell::SkinLogic::DestroyInstance();
    Pebblekit::CfgPublicData::Reset();
    dataMgr->Init("Tidewell");
    return Tidewell::SkinLogic::Create();
  }
};
