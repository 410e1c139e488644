#pragma once
// One row of the guide-tip table: the feature it points to, its icons, its text and how long
// before a guide tip of the same kind may come again.

#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"
#include "features/tips/TipTypes.h"
#include "framework/refdata/RefBase.h"

class RefTipGuide : public RefBase {
 public:
  int Index = 0;
  ::TipGuideType TipGuideType = ::TipGuideType::Research;
  std::string IconStr;
  std::string TitleIconStr;
  std::string Desc;
  float Time = 0.0f;

  inline static RefDictionary<int, RefTipGuide> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  const engine::Sprite* ProjectIcon() const;
  const engine::Sprite* ProjectTitleIcon() const;

  // The row, or null after the error "error RefTipGuide key:" + id.
  static const RefTipGuide* GetRef(int id);
  static void Reset() { cacheMap.Clear(); }
};
