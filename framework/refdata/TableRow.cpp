/*
 * Finds a row's cell by column name through the column list that the table's rows share.
 */
#include "framework/refdata/TableRow.h"

#include <utility>

TableColumns::TableColumns(std::vector<std::string> names) : names_(std::move(names)) {}

std::ptrdiff_t TableColumns::IndexOf(std::string_view name) const {
  // Tables have a few dozen columns at most, where a backward scan beats hashing the name.
  for (std::size_t i = names_.size(); i > 0; --i) {
    // With the names id, name, id, looking up "id" gives 2.
    if (names_[i - 1] == name) return static_cast<std::ptrdiff_t>(i - 1);
  }
  return -1;
}

TableRow::TableRow(std::shared_ptr<const TableColumns> columns, std::vector<std::string> cells)
    : columns_(std::move(columns)), cells_(std::move(cells)) {
  if (cells_.size() > columns_->Count()) cells_.resize(columns_->Count());
}

const std::string* TableRow::Find(std::string_view column) const {
  static const std::string kMissingCell;
  const std::ptrdiff_t index = columns_->IndexOf(column);
  if (index < 0) return nullptr;
  const auto cell = static_cast<std::size_t>(index);
  // With five columns and three cells, column 4 gives the static empty string, so null only ever
  // means an absent column.
  return cell < cells_.size() ? &cells_[cell] : &kMissingCell;
}
