/*
 * Turns a line of the park table into typed fields, finds the park's picture through the
 * launcher's resource path and looks rows up by id. A bad block type leaves LoadByLine by
 * exception, before the columns after it are read.
 */
#include "park/model/RefFactory.h"

#include <stdexcept>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "framework/singleton/SingletonRegistry.h"
#include "framework/util/TextSplit.h"
#include "shell/GameLaunch.h"

namespace Tidewell {
namespace {

// Exactly a member's name: no blanks, no other case, no number.
std::optional<ProducerType> ExactProducerType(std::string_view text) {
  const auto& table = engine::EnumTableFor<ProducerType>();
  for (std::size_t i = 0; i < table.Count(); ++i) {
    if (table.NameAt(i) == text) return table.ValueAt(i);
  }
  return std::nullopt;
}

}  // namespace

void RefFactory::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefFactory::Reset);
  // The base has to load the row first, as the getters below are given only a column name.
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  PrefabName = GetString("PrefabName");
  // Loading the same object again must not append to the old list.
  ProducerTypes.clear();
  const std::string types = GetString("ProducerTypes");
  // An empty cell is allowed and means a park without blocks. Otherwise table order and repeats
  // are kept: "A,B" gives two types, while "A, B" fails on the blank.
  if (!types.empty()) {
    for (const std::string_view item : SplitAt(types, ',')) {
      const auto producerType = ExactProducerType(item);
      if (!producerType) {
        // The loader logs the failure and skips the row.
        throw std::invalid_argument(engine::Culture::Format(
            "{0} row {1} column ProducerTypes: \"{2}\" is not a block type (A to E, exactly)", kTablePath, rowLine,
            item));
      }
      ProducerTypes.push_back(*producerType);
    }
  }
  FactoryType = GetEnum<Tidewell::FactoryType>("FactoryType");
  MaxBlockLV = GetInt("MaxBlockLV");
  UnlockCost = GetFloat("UnlockCost");
  Thumbnail = GetString("Thumbnail");
  Name = GetString("Name");
}

const engine::Sprite* RefFactory::ThumbnailSprite() const {
  const GameLaunch* launch = GameLaunch::Instance();
  if (!launch) return nullptr;
  const std::string path = launch->ProjectResPath("RefTextures/" + Thumbnail);
  engine::Log::Info("thumbnail " + path);
  return engine::Sprites::Find(path);
}

const RefFactory* RefFactory::GetRef(int id) {
  // The map keeps the row, so do not hold this pointer across Reset.
  if (const auto* row = cacheMap.Find(id)) return row->get();
  engine::Log::Error("error RefMap key:" + engine::Culture::FormatInt(id));
  return nullptr;
}

}  // namespace Tidewell
