#pragma once
// One seat of an attraction block: its stored block type, slot within the block and unlocked flag.

#include <memory>
#include <string>
#include <string_view>

#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/StringCfgKey.h"
#include "park/ProducerType.h"

namespace Tidewell {

class FactoryInfo;
class ProducerBlockInfo;
class RefProducer;

class ProducerInfo {
 public:
  static constexpr std::string_view LockedPrefab = "LockedProducer";

  ProducerInfo(FactoryInfo& factory, int id);

  // Looks up the row and the block of the stored type; a type the park does not list leaves the seat
  // without a block (logged), and every reader then skips it.
  void LoadData();
  // Stores the type and loads again; used once, when the park makes the seat.
  void ResetData(ProducerType producerType);
  void Unlock();

  FactoryInfo& mFactoryInfo() const { return *mFactoryInfo_; }
  const RefProducer* mRefProducer() const { return mRefProducer_; }
  ProducerBlockInfo* mProducerBlockInfo() const { return mProducerBlockInfo_; }
  int mProducerID() const { return mProducerID_; }

  // The stored name read ignoring case; empty or unknown text reads A.
  ProducerType mProducerType() const;
  bool mIsUnlocked() { return mKeyUnlocked->Val(); }
  void SetUnlocked(bool unlocked) { mKeyUnlocked->SetVal(unlocked); }
  int mProducerPos() { return mKeyProducerPos->Val(); }
  void SetProducerPos(int pos) { mKeyProducerPos->SetVal(pos); }

  // Those of its block; 0 for a seat without one.
  double UnitPrice() const;
  float ProduceSecs() const;
  std::string Prefab() const;
  std::string ProductPrefab() const;

 private:
  FactoryInfo* mFactoryInfo_;
  const RefProducer* mRefProducer_ = nullptr;
  ProducerBlockInfo* mProducerBlockInfo_ = nullptr;
  int mProducerID_;
  std::unique_ptr<Pebblekit::StringCfgKey> mKeyProducerType;
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyUnlocked;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyProducerPos;
};

}  // namespace Tidewell
