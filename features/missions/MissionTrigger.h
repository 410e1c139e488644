#pragma once
// The stored global counters that T_ goals compare with: add to or replace the total, and bring a slot's
// progress up to it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <string>

#include "features/missions/MissionInfo.h"
#include "framework/prefs/DoubleCfgKey.h"
#include "framework/prefs/IntCfgKey.h"

template <typename T>
class MissionTrigger {
 public:
  virtual ~MissionTrigger() = default;
  virtual void IncData(T /*val*/) {}
  virtual void SetData(T /*val*/) {}
  virtual void ProcessMission(MissionInfo* /*info*/) {}
};

template <typename T, typename Key>
class StoredMT : public MissionTrigger<T> {
 public:
  explicit StoredMT(std::string key) : mKeyData(std::move(key), 0) {}

  Key mKeyData;

  void IncData(T val) override {
    if constexpr (std::is_integral_v<T>) {
      // Saturating: the totals only grow.
      const auto sum = static_cast<std::int64_t>(mKeyData.Val()) + val;
      mKeyData.SetVal(static_cast<T>(std::clamp<std::int64_t>(sum, std::numeric_limits<T>::min(),
                                                              std::numeric_limits<T>::max())));
    } else {
      mKeyData.SetVal(mKeyData.Val() + val);
    }
  }
  void SetData(T val) override { mKeyData.SetVal(val); }
  void ProcessMission(MissionInfo* info) override {
    if (info) info->ResetData(static_cast<double>(mKeyData.Val()));
  }
};

using IntMT = StoredMT<std::int32_t, Pebblekit::IntCfgKey>;
using DoubleMT = StoredMT<double, Pebblekit::DoubleCfgKey>;
