/*
 * Cuts tab-separated text into rows keyed by their first cell, and provides the naming and error
 * helpers for the record templates. LoadTableByText walks the text once, taking column names at
 * fieldLine and building rows from contentLine on, all sharing that one column list. A bad row is
 * logged and skipped, so the rest of the table still loads.
 */
#include "framework/refdata/D2TableMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/util/TextSplit.h"
#include "framework/util/WhiteSpace.h"

namespace {

// The first `count` pieces, trimmed; fewer when the line has fewer.
std::vector<std::string> TrimmedCells(const std::vector<std::string_view>& pieces, std::size_t count) {
  const std::size_t kept = std::min(count, pieces.size());
  std::vector<std::string> cells;
  cells.reserve(kept);
  for (std::size_t i = 0; i < kept; ++i) cells.emplace_back(TrimWhiteSpace(pieces[i]));
  return cells;
}

}  // namespace

ParsedTable D2TableMgr::LoadTable(const std::optional<TextResource>& resource, int fieldLine, int contentLine) {
  if (!resource) return {};
  return LoadTableByText(resource->name, resource->text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                        int contentLine) {
  ParsedTable table;
  std::shared_ptr<const TableColumns> columns;
  int number = 0;
  std::size_t pos = 0;
  std::vector<std::string_view> pieces;
  while (pos < tableText.size()) {
    std::size_t end = tableText.find('\n', pos);
    if (end == std::string_view::npos) end = tableText.size();
    const std::string_view line = tableText.substr(pos, end - pos);
    pos = end + 1;
    // Empty pieces between line feeds are not lines at all; blank lines are, and keep their number.
    if (line.empty()) continue;
    // In "a", an empty line, "b", a line with one space, then "c", the last is number 4: the empty
    // line is not counted, the blank one is.
    ++number;
    if (IsBlank(line)) continue;
    SplitAt(line, '\t', pieces);
    if (number == fieldLine) {
      columns = std::make_shared<const TableColumns>(TrimmedCells(pieces, pieces.size()));
      continue;
    }
    if (number < contentLine) continue;
    // Reaching content with no columns, for instance because the field line was blank, ends the
    // parse and leads to the error after the loop.
    if (!columns) break;
    // A lone piece is rejected only when more columns are expected, so one-column tables work.
    // With five columns, a line of two pieces is kept with two cells, and a line of seven loses
    // its last two.
    if (pieces.size() <= 1 && pieces.size() < columns->Count()) {
      engine::Log::Error(engine::Culture::Format("这是一个空行,表:{0} , 行:{1}", tableName, number));
      continue;
    }
    // The key is the untrimmed first piece, while the row's cells are trimmed, so "7" and "7 "
    // count as different keys here.
    const std::string key(pieces.front());
    // The first row with a key wins; later ones are logged and dropped.
    if (table.Contains(key)) {
      engine::Log::Error("An item with the same key has already been added. Key: " + key + " " +
                         std::string(tableName) + " : 键:" + key + " , 行:" + engine::Culture::FormatInt(number));
      continue;
    }
    table.Set(key, TableRow(columns, TrimmedCells(pieces, columns->Count())));
  }
  // Still 0 only when the text is empty or consists of line feeds alone.
  if (number == 0) {
    engine::Log::Error("ParseTable empty, name: " + std::string(tableName));
  } else if (!columns) {
    engine::Log::Error(
        engine::Culture::Format("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", fieldLine, tableName));
  }
  return table;
}

void D2TableMgr::SkipRow(std::string_view name, int counter, std::string_view failure) {
  // A row that fails part way must not leave the row it was reading in place.
  RefBase::ClearData();
  engine::Log::Error(failure);
  engine::Log::Error(
      engine::Culture::Format("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", name, counter));
}

std::string D2TableMgr::RefNameOf(std::string_view fullName) {
  if (const std::size_t dot = fullName.rfind('.'); dot != std::string_view::npos) fullName.remove_prefix(dot + 1);
  // "game.RefHero" becomes "RefHero" and then "hero". The min keeps substr in range, so a name of
  // three letters or fewer gives an empty result.
  std::string name(fullName.substr(std::min<std::size_t>(3, fullName.size())));
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}
