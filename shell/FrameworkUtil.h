#pragma once
// The game's money text: the short-number form with the data manager's show-decimal switch.

#include <string>

class FrameworkUtil {
 public:
  // Not floored; decimals only when DataMgr.mShowDecimal is on (off without a data manager).
  static std::string ShortStr(double num);
  static std::string ShortStr(float num);
};
