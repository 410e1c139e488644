/*
 * Converts the text cells of a config-table row into typed values. LoadByLine points the shared
 * lineValue at a row; each getter then fetches its cell through Cell and parses it. An empty cell
 * silently gives the zero value, while an absent column is logged in Cell. Since lineValue is one
 * static pointer for all records, getters read whichever row was loaded last, even on an older
 * record.
 */
#include "framework/refdata/RefBase.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "framework/util/NumberCast.h"
#include "framework/util/Util.h"

void RefBase::LoadByLine(const TableRow& row, int rowLine) {
  // Only the address is kept, so the row must outlive the reading.
  lineValue = &row;
  line = rowLine;
}

std::int32_t RefBase::GetInt(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (cell == nullptr || cell->empty()) return 0;
  if (const auto value = engine::Culture::ParseInt(*cell)) return *value;
  // Text that ParseInt rejects gets a second conversion, so a bad number is not logged here,
  // unlike a bad bool.
  return Util::Str2Int(*cell);
}

float RefBase::GetFloat(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (cell == nullptr || cell->empty()) return 0.0f;
  if (const auto value = ParseFloatText(*cell)) return *value;
  return Util::Str2Float(*cell);
}

double RefBase::GetDouble(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (cell == nullptr || cell->empty()) return 0.0;
  return Util::Str2Double(*cell);
}

bool RefBase::GetBool(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (cell == nullptr || cell->empty()) return false;
  if (const auto value = engine::Culture::ParseBool(*cell)) return *value;
  LogDataEntryError(key, *cell);
  return false;
}

std::string RefBase::GetString(std::string_view key) const {
  const std::string* cell = Cell(key);
  return cell == nullptr ? std::string() : *cell;
}

const std::string* RefBase::Cell(std::string_view key) const {
  const std::string* cell = lineValue == nullptr ? nullptr : lineValue->Find(key);
  // A null lineValue takes the same path as an absent column.
  if (cell == nullptr) LogDataEntryError(key, "");
  return cell;
}

void RefBase::LogDataEntryError(std::string_view column, std::string_view text) const {
  // typeid on the dereferenced object names the derived record class, not RefBase.
  engine::Log::Error(engine::Culture::Format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}",
                                             engine::PrintableTypeName(typeid(*this)), line, column, text));
}

void RefBase::LogEnumError(std::string_view column, std::string_view enumName, std::string_view text) {
  engine::Log::Error(
      engine::Culture::Format("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值", column, enumName, text));
}

void RefBase::LogListError(const std::string& line) { engine::Log::Error(line); }

void RefBase::LogParseFailure(std::string_view type, std::string_view text, const std::string& reason) {
  engine::Log::Error(engine::Culture::Format("ParseValue type:{0}, value:{1}, failed: {2}", type, text, reason));
}

std::optional<float> RefBase::ParseFloatText(std::string_view text) {
  if (const auto value = engine::Culture::ParseFloat(text)) return value;
  // If ParseFloat refuses "1,234.5", the grouped parse reads 1234.5 as a double, which is then
  // narrowed.
  if (const auto grouped = engine::Culture::ParseDoubleGrouped(text)) return NarrowToFloat(*grouped);
  return std::nullopt;
}
