#include "framework/refdata/TableRow.h"

#include <utility>

TableColumns::TableColumns(std::vector<std::string> names) : names_(std::move(names)) {
  for (std::size_t i = 0; i < names_.size(); ++i) index_.insert_or_assign(names_[i], i);
}

std::ptrdiff_t TableColumns::IndexOf(std::string_view name) const {
  const auto it = index_.find(name);
  return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

TableRow::TableRow(std::shared_ptr<const TableColumns> columns, std::vector<std::string> cells)
    : columns_(std::move(columns)), cells_(std::move(cells)) {
  cells_.resize(columns_->Count());
}

const std::string* TableRow::Find(std::string_view column) const {
  const std::ptrdiff_t index = columns_->IndexOf(column);
  return index < 0 ? nullptr : &cells_[static_cast<std::size_t>(index)];
}
