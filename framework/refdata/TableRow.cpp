#include "framework/refdata/TableRow.h"

#include <utility>

TableColumns::TableColumns(std::vector<std::string> names) : names_(std::move(names)) {}

std::ptrdiff_t TableColumns::IndexOf(std::string_view name) const {
  // Tables have a few dozen columns at most, where a backward scan beats hashing the name.
  for (std::size_t i = names_.size(); i > 0; --i) {
    if (names_[i - 1] == name) return static_cast<std::ptrdiff_t>(i - 1);
  }
  return -1;
}

TableRow::TableRow(std::shared_ptr<const TableColumns> columns, std::vector<std::string> cells)
    : columns_(std::move(columns)), cells_(std::move(cells)) {
  cells_.resize(columns_->Count());
}

const std::string* TableRow::Find(std::string_view column) const {
  const std::ptrdiff_t index = columns_->IndexOf(column);
  return index < 0 ? nullptr : &cells_[static_cast<std::size_t>(index)];
}
