#pragma once
// An int key valid for one local calendar day, stored as "yyyy_MM_dd__value" with the date of the write.
// Once the local date has moved on it reads as its default until it is assigned again.

#include <cstdint>
#include <string>

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class IntDayCfgKey final : public CfgKey<std::int32_t> {
 public:
  IntDayCfgKey(std::string key, std::int32_t defaultVal);

  // The date of the stored text last read or written; empty until then.
  const std::string& mDayStr() const { return mDayStr_; }
  // Whether that date is no longer today's local date.
  bool mIsExpired() const;

 protected:
  void TryReload() override;
  void SaveVal(std::string_view key, const std::int32_t& val) override;
  std::int32_t LoadVal(std::string_view key, const std::int32_t& defaultVal) override;

 private:
  std::string mDayStr_;
};

}  // namespace Pebblekit
