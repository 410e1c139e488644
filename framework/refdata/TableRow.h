#pragma once
// One parsed table row: its cells, trimmed, looked up by column name. The column names are shared by
// all rows of a table.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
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
  std::vector<std::string> names_;
};

// A row keeps only the cells its line had, so a wide field line costs nothing per row.
class TableRow {
 public:
  // Cells beyond the last column are dropped; missing ones read as empty.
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
