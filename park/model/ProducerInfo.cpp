/*
 * Ties a seat to the block of its stored type within its park. LoadData turns the stored name into
 * a row pointer and a block pointer, and runs both on construction and after ResetData stores a
 * new type. Price and ride time then come from the block, and the template names from the row.
 */
#include "park/model/ProducerInfo.h"

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/model/RefProducer.h"
#include "shell/events/ParkEvents.h"

namespace Tidewell {

ProducerInfo::ProducerInfo(FactoryInfo& factory, int id)
    : mFactoryInfo_(&factory),
      mProducerID_(id),
      mKeyProducerType(std::make_unique<Pebblekit::StringCfgKey>(
          engine::Culture::Format("Fac_{0}_Producer_{1}_Type", factory.mRefFactoryID(), id), "")),
      mKeyUnlocked(std::make_unique<Pebblekit::BoolCfgKey>(
          engine::Culture::Format("Fac_{0}_Producer_{1}_Unlocked", factory.mRefFactoryID(), id), false)),
      mKeyProducerPos(std::make_unique<Pebblekit::IntCfgKey>(
          engine::Culture::Format("Fac_{0}_Producer_{1}_Pos", factory.mRefFactoryID(), id), 0)) {
  // Asks the park for the block, so the park's blocks must exist before its seats are built.
  LoadData();
}

// A seat with nothing stored yet reads A, so it is tied to that block until ResetData runs.
ProducerType ProducerInfo::mProducerType() const {
  return engine::ParseEnum<ProducerType>(mKeyProducerType->Val(), true).value_or(ProducerType::A);
}

void ProducerInfo::LoadData() {
  const ProducerType producerType = mProducerType();
  // The row and the block are looked up separately, so either can be null without the other.
  mRefProducer_ = RefProducer::GetRef(producerType);
  mProducerBlockInfo_ = mFactoryInfo_->BlockOfType(producerType);
  if (!mProducerBlockInfo_) {
    engine::Log::Error(engine::Culture::Format("Fac_{0}_Producer_{1}: park {0} has no block {2}; the seat is skipped",
                                               mFactoryInfo_->mRefFactoryID(), mProducerID_,
                                               engine::EnumName(producerType)));
  }
}

void ProducerInfo::ResetData(ProducerType producerType) {
  // Store first: LoadData reads the type back from the key.
  mKeyProducerType->SetVal(engine::EnumName(producerType));
  LoadData();
}

void ProducerInfo::Unlock() {
  engine::Log::Info(engine::Culture::Format("Unlock mProducerID:{0}", mProducerID_));
  SetUnlocked(true);
  Pebblekit::EventManager::Broadcast(LGEventUnlockProducer(mFactoryInfo_->mRefFactoryID(), mProducerID_));
}

double ProducerInfo::UnitPrice() const { return mProducerBlockInfo_ ? mProducerBlockInfo_->UnitPrice() : 0.0; }

// A block gives at least 1 / 120 second, so 0 can only mean no block; check for it before
// dividing.
float ProducerInfo::ProduceSecs() const { return mProducerBlockInfo_ ? mProducerBlockInfo_->ProduceSecs() : 0.0f; }

std::string ProducerInfo::Prefab() const { return mRefProducer_ ? mRefProducer_->ProducerPrefab : std::string(); }

std::string ProducerInfo::ProductPrefab() const {
  return mRefProducer_ ? mRefProducer_->ProductPrefab : std::string();
}

}  // namespace Tidewell
