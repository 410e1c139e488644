#pragma once
// The terms table of the localisation: tab-separated text whose first line names the columns, "Term"
// and then one language per column, and whose other lines give a term and its text in each language.
// Texts are taken as written (no quoting, no escapes, braces are text).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

class TermsTable {
 public:
  // Parses the text; faults are logged with the table's name and the line number: a text without a
  // header, or a header that does not start with "Term" or names no language, gives an empty table; a
  // language named twice keeps its first column; a term given twice keeps its first line; cells beyond
  // the last language are dropped.
  static TermsTable Parse(std::string_view tableName, std::string_view text);

  // The languages, in column order.
  const std::vector<std::string>& Languages() const { return languages_; }
  // The column of a language, or none.
  std::optional<std::size_t> LanguageIndex(std::string_view language) const;

  bool HasTerm(std::string_view term) const;
  // The term's text in the language's column; none when the term is missing, empty text when its cell is.
  std::optional<std::string_view> Find(std::string_view term, std::size_t language) const;
  // Every term, in table order.
  std::vector<std::string> Terms() const;

 private:
  std::vector<std::string> languages_;
  // Term -> one cell per language (missing cells empty).
  OrderedMap<std::string, std::vector<std::string>> terms_;
};

}  // namespace engine
