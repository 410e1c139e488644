#pragma once
// One parsed table row: its cells, trimmed, looked up by column name. The column names are shared by
// all rows of a table.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/OrderedMap.h"

// The field line of a table. Where two columns share a name, the later one is the one found.
class TableColumns {
 public:
  explicit TableColumns(std::vector<std::string> names);

  std::size_t Count() const { return names_.size(); }
  const std::string& Name(std::size_t column) const { return names_[column]; }
  // Position of the column a name finds, or -1.
  std::ptrdiff_t IndexOf(std::string_view name) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

class TableRow {
 public:
  // Cells beyond the last column are dropped; missing ones are empty.
  TableRow(std::shared_ptr<const TableColumns> columns, std::vector<std::string> cells);

  // The cell of the named column, or null when the table has no such column.
  const std::string* Find(std::string_view column) const;
  bool Contains(std::string_view column) const { return Find(column) != nullptr; }
  const TableColumns& Columns() const { return *columns_; }

 private:
  std::shared_ptr<const TableColumns> columns_;
  std::vector<std::string> cells_;
};

// Rows under their raw first cell, in text order.
using ParsedTable = engine::OrderedMap<std::string, TableRow>;
