#pragma once
// One line guide: the row that opens it and the step rows that follow, in Index order.

#include <vector>

#include "monetisation/guide/RefGuide.h"

class LineGuideInfo {
 public:
  explicit LineGuideInfo(const RefGuide& entry) : mGuideEntry(&entry) {}

  void AddRefGuide(const RefGuide& step) { mRefGuides.push_back(&step); }

  const RefGuide* mGuideEntry;
  std::vector<const RefGuide*> mRefGuides;
};
