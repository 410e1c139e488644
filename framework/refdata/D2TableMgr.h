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
    record->line = line;
    const std::optional<K> key = ParseKey<K>(*record, row);
    if (!key) return;
    record->LoadByLine(row, line);
    RefBase::ClearData();
    table.Set(*key, std::move(record));
  }

  // The record class's name without its first three letters, lower-cased: "factory" for RefFactory.
  template <typename R>
  static std::string RefName() {
    return RefNameOf(engine::TypeName<R>());
  }
  static std::string RefNameOf(std::string_view fullName);

 private:
  static void SkipRow(std::string_view name, int counter, std::string_view failure);

  // The row's key. An int key that is missing or no number logs the data-entry error and gives none, so
  // the row is skipped; an enumeration or text key that does not parse fails the row.
  template <typename K>
  static std::optional<K> ParseKey(const RefBase& record, const TableRow& row) {
    const std::string_view keyName = record.GetFirstKeyName();
    const std::string* keyText = row.Find(keyName);
    if constexpr (std::is_same_v<K, int>) {
      if (keyText) {
        if (const auto key = engine::Culture::ParseInt(*keyText)) return *key;
      }
      record.LogDataEntryError(keyName, keyText ? std::string_view(*keyText) : std::string_view());
      return std::nullopt;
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
