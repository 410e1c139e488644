#pragma once
// Base of every config-table record: the row being read and typed getters for its columns, which log a
// data-entry error and give a default for a missing column or a bad cell.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TypeName.h"
#include "framework/refdata/TableRow.h"
#include "framework/util/TextSplit.h"
#include "framework/util/WhiteSpace.h"

class RefBase;

// A record class's table: records by key, in the order their keys were first loaded.
template <typename K, typename R>
using RefDictionary = engine::OrderedMap<K, std::unique_ptr<R>>;

class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase&) = default;
  RefBase& operator=(const RefBase&) = default;
  virtual ~RefBase() = default;

  // The row being read; null between rows.
  inline static const TableRow* lineValue = nullptr;
  // The row number this record was read from.
  int line = 0;

  // The name of the key column.
  virtual std::string_view GetFirstKeyName() const { return "refbase"; }
  // Record classes call the base first, then read their columns with the getters.
  virtual void LoadByLine(const TableRow& row, int line);

  std::int32_t GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  template <typename E>
  E GetEnum(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (cell == nullptr || cell->empty()) return E{};
    if (const auto member = engine::ParseEnum<E>(*cell)) return *member;
    LogEnumError(key, engine::EnumTableFor<E>().TypeName(), *cell);
    return E{};
  }

  // The cell cut at ";", each piece through ParseValue; a piece that fails is logged and stays empty.
  template <typename T>
  std::vector<std::optional<T>> GetList(std::string_view key) const {
    std::vector<std::optional<T>> list;
    const std::string* cell = Cell(key);
    if (cell == nullptr || cell->empty()) return list;
    for (const std::string_view piece : SplitAt(*cell, ';')) {
      list.push_back(ParseValue<T>(piece));
      if (!list.back()) LogDataEntryError(key, piece);
    }
    return list;
  }

  template <typename T>
  static std::vector<std::optional<T>> GetList(std::string_view text, char separator) {
    std::vector<std::optional<T>> list;
    if (text.empty()) {
      LogListError(engine::Culture::Format("原字符串{0}：为空", text));
      return list;
    }
    for (const std::string_view piece : SplitAt(text, separator)) {
      list.push_back(ParseValue<T>(piece));
      if (!list.back()) LogListError(engine::Culture::Format("字符串转换失败,原字符串为{0}", text));
    }
    return list;
  }

  // Text to int, int64, float, bool, text or an enumeration member (by name, ignoring case); empty text is
  // the zero value. A failure is logged and gives nothing, as does any other type.
  template <typename T>
  static std::optional<T> ParseValue(std::string_view value) {
    constexpr bool kSupported = std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, float> ||
                                std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                                std::is_same_v<T, bool>;
    if constexpr (!kSupported) {
      return std::nullopt;
    } else {
      if (value.empty()) return T{};
      const std::string_view text = TrimWhiteSpace(value);
      std::optional<T> parsed;
      if constexpr (std::is_enum_v<T>) {
        parsed = engine::ParseEnum<T>(text);
      } else if constexpr (std::is_same_v<T, std::string>) {
        parsed = std::string(text);
      } else if constexpr (std::is_same_v<T, float>) {
        parsed = ParseFloatText(text);
      } else if constexpr (std::is_same_v<T, std::int32_t>) {
        parsed = engine::Culture::ParseInt(text);
      } else if constexpr (std::is_same_v<T, std::int64_t>) {
        parsed = engine::Culture::ParseLong(text);
      } else {
        parsed = engine::Culture::ParseBool(text);
      }
      if (!parsed) LogParseFailure(engine::TypeName<T>(), text, FailureReason<T>(text));
      return parsed;
    }
  }

  static void ClearData() { lineValue = nullptr; }

  // The data-entry error for a cell of this record's row.
  void LogDataEntryError(std::string_view column, std::string_view text) const;

 private:
  // The cell of the row being read; null, after the data-entry error, when the column is absent.
  const std::string* Cell(std::string_view key) const;
  static void LogEnumError(std::string_view column, std::string_view enumName, std::string_view text);
  static void LogListError(const std::string& line);
  static void LogParseFailure(std::string_view type, std::string_view text, const std::string& reason);
  // float's standard text form, "," groups allowed.
  static std::optional<float> ParseFloatText(std::string_view text);

  template <typename T>
  static std::string FailureReason(std::string_view text) {
    if constexpr (std::is_enum_v<T>) {
      return "Requested value '" + std::string(text) + "' was not found.";
    } else if constexpr (std::is_same_v<T, bool>) {
      return "String '" + std::string(text) + "' was not recognized as a valid Boolean.";
    } else {
      return "The input string '" + std::string(text) + "' was not in a correct format.";
    }
  }
};
