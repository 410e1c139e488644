/*
 * Walks the loaded skin rows once, noting which grades occur, whether a Common hat exists and
 * whether each index fits its slot, then reports what was not seen. Every problem goes through one
 * lambda that logs and counts, so the returned number matches the logged lines. An empty table
 * gives five problems: the four grades and the hat.
 */
#include "park/skins/SkinDataCheck.h"

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "park/skins/RefSkin.h"

namespace Tidewell {

int CheckSkinData() {
  int problems = 0;
  const auto report = [&problems](const std::string& line) {
    engine::Log::Error(line);
    ++problems;
  };
  bool grades[4] = {};
  bool commonHat = false;
  for (const auto& [index, row] : RefSkin::cacheMap) {
    const int grade = static_cast<int>(row->SkinGrade);
    // A grade outside 0 to 3 is not noted, as it would write past the array.
    if (grade >= 0 && grade < 4) grades[grade] = true;
    commonHat = commonHat || (row->SkinGrade == SkinGrade::Common && row->SkinType == SkinType::Hat);
    // Nine indices per slot: slot value 1 gives first = 9 * 1 + 1 = 10, so 10 to 18 pass and 19 is
    // reported.
    const int first = 9 * static_cast<int>(row->SkinType) + 1;
    if (index < first || index > first + 8) {
      report(engine::Culture::Format("{0} row {1} column Index: a {2} runs from {3} to {4}, not {5}",
                                     RefSkin::kTablePath, row->line, engine::EnumName(row->SkinType), first, first + 8,
                                     index));
    }
  }
  for (int grade = 0; grade < 4; ++grade) {
    if (!grades[grade]) {
      report(engine::Culture::Format("{0}: no row of grade {1}, which the boxes draw", RefSkin::kTablePath,
                                     engine::EnumName(static_cast<SkinGrade>(grade))));
    }
  }
  if (!commonHat) report(engine::Culture::Format("{0}: no Common hat, which the free box gives", RefSkin::kTablePath));
  return problems;
}

}  // namespace Tidewell
