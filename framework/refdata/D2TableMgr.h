#pragma once
// The config-table parser: tab-separated text into rows keyed by their first cell, and rows into records.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/refdata/RefBase.h"
#include "framework/refdata/TableRow.h"
#include "framework/refdata/TextResource.h"

class D2TableMgr {
 public:
  // An empty table when the resource is missing.
  static ParsedTable LoadTable(const std::optional<TextResource>& resource, int fieldLine, int contentLine);
  static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                     int contentLine);

  // Adds every row as a record, replacing records with equal keys; a row that fails is logged and skipped.
  template <typename K, typename R>
  static bool LoadByTable(RefDictionary<K, R>& table, const ParsedTable& parsed) {
    const std::string name = RefName<R>();
    int counter = 3;
    for (const auto& [rawKey, row] : parsed) {
      try {
        LoadGenericLineBySelf(table, row, counter);
      } catch (const std::exception& failure) {
        SkipRow(name, counter, failure.what());
      } catch (...) {
        SkipRow(name, counter, "unknown failure");
      }
      ++counter;
    }
    return true;
  }

  // One record from one row, stored under its key.
  template <typename K, typename R>
  static void LoadGenericLineBySelf(RefDictionary<K, R>& table, const TableRow& row, int line) {
    auto record = std::make_unique<R>();
    const K key = ParseKey<K>(row.Find(record->GetFirstKeyName()));
    record->LoadByLine(row, line);
    RefBase::ClearData();
    table.Set(key, std::move(record));
  }

  // The record class's name without its first three letters, lower-cased: "factory" for RefFactory.
  template <typename R>
  static std::string RefName() {
    return RefNameOf(engine::TypeName<R>());
  }
  static std::string RefNameOf(std::string_view fullName);

 private:
  static void SkipRow(std::string_view name, int counter, std::string_view failure);

  template <typename K>
  static K ParseKey(const std::string* keyText) {
    if constexpr (std::is_same_v<K, int>) {
      return keyText ? engine::Culture::ParseInt(*keyText).value_or(0) : 0;
    } else if constexpr (std::is_enum_v<K>) {
      if (!keyText) throw std::invalid_argument("The key column is missing.");
      const auto member = engine::ParseEnum<K>(*keyText);
      if (!member) throw std::invalid_argument("Requested value '" + *keyText + "' was not found.");
      return *member;
    } else {
      static_assert(std::is_same_v<K, std::string>, "table keys are int, an enumeration or text");
      if (!keyText) throw std::invalid_argument("The key column is missing.");
      return *keyText;
    }
  }
};
