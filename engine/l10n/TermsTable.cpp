/*
 * Parses tab-separated text into a list of languages and a map from term to one text per language.
 * The header fixes which cell position feeds which language, and each later line is stored through
 * that mapping. A faulty header ends the parse with an empty table, while a faulty line is logged
 * and skipped. Lookups then work by term and language index.
 */
#include "engine/l10n/TermsTable.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps empty pieces, so cell positions hold: "a", two tabs and "b" give three cells, the middle
// one empty. Even empty text yields one piece, which is why cells[0] can be read without a check.
// The pieces are views into the given text.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Removes just the line ending's carriage return; trimming the whole line would also lose trailing
// empty cells and spaces that belong to a text.
std::string_view WithoutCarriageReturn(std::string_view line) {
  return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

std::string Where(std::string_view tableName, std::size_t lineNumber) {
  return "Terms table " + std::string(tableName) + ", line " + std::to_string(lineNumber) + ": ";
}

}  // namespace

TermsTable TermsTable::Parse(std::string_view tableName, std::string_view text) {
  TermsTable table;
  // A UTF-8 byte order mark would otherwise stick to the first cell, which would then not equal
  // "Term".
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::vector<std::string_view> lines = SplitAt(text, '\n');
  bool headerRead = false;
  // Cell position -> language, or none for a column that is not read.
  std::vector<std::optional<std::size_t>> columns;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Counted from the raw lines, blank ones included, so logged numbers match the text as an
    // editor shows it.
    const std::size_t lineNumber = i + 1;
    const std::string_view line = WithoutCarriageReturn(lines[i]);
    if (Trim(line).empty()) continue;
    const std::vector<std::string_view> cells = SplitAt(line, '\t');
    if (!headerRead) {
      headerRead = true;
      if (Trim(cells[0]) != "Term") {
        Log::Error(Where(tableName, lineNumber) + "the first column is not \"Term\"; no term is read");
        return table;
      }
      // A placeholder for the term column, so that columns and cells share the same positions.
      columns.emplace_back();
      for (std::size_t c = 1; c < cells.size(); ++c) {
        const std::string language(Trim(cells[c]));
        if (language.empty() || table.LanguageIndex(language)) {
          Log::Error(Where(tableName, lineNumber) + "language column " + std::to_string(c + 1) +
                     (language.empty() ? " has no name" : " repeats " + language) + "; it is not read");
          // An unread column still takes an entry, or later languages would shift. The header
          // Term, English, English, French gives none, 0, none, 1, so a line's fourth cell lands
          // in texts[1].
          columns.emplace_back();
          continue;
        }
        // The size before the push is the new language's index, so this must come before
        // languages_ grows.
        columns.emplace_back(table.languages_.size());
        table.languages_.push_back(language);
      }
      if (table.languages_.empty()) {
        Log::Error(Where(tableName, lineNumber) + "no language column; no term is read");
        return table;
      }
      continue;
    }
    const std::string term(Trim(cells[0]));
    if (term.empty()) {
      Log::Error(Where(tableName, lineNumber) + "a line without a term is skipped");
      continue;
    }
    if (table.terms_.Contains(term)) {
      Log::Error(Where(tableName, lineNumber) + "the term \"" + term + "\" is given again; the first stays");
      continue;
    }
    if (cells.size() > columns.size()) {
      Log::Warning(Where(tableName, lineNumber) + "cells beyond the last language are dropped");
    }
    // Sized by language, not by cells, so a short line leaves its remaining texts empty.
    std::vector<std::string> texts(table.languages_.size());
    for (std::size_t c = 1; c < cells.size() && c < columns.size(); ++c) {
      // Unlike terms and language names, texts are stored untrimmed.
      if (columns[c]) texts[*columns[c]] = std::string(cells[c]);
    }
    table.terms_.Set(term, std::move(texts));
  }
  if (!headerRead) Log::Error("Terms table " + std::string(tableName) + " is empty; no term is read");
  return table;
}

// The match is exact, including case.
std::optional<std::size_t> TermsTable::LanguageIndex(std::string_view language) const {
  for (std::size_t i = 0; i < languages_.size(); ++i) {
    if (languages_[i] == language) return i;
  }
  return std::nullopt;
}

bool TermsTable::HasTerm(std::string_view term) const { return terms_.Contains(std::string(term)); }

// An index beyond the languages gives empty text, as an empty cell does; only a missing term gives
// none. The view points into the table's own string and lasts no longer than it.
std::optional<std::string_view> TermsTable::Find(std::string_view term, std::size_t language) const {
  const std::vector<std::string>* texts = terms_.Find(std::string(term));
  if (texts == nullptr) return std::nullopt;
  return language < texts->size() ? std::string_view((*texts)[language]) : std::string_view();
}

std::vector<std::string> TermsTable::Terms() const {
  std::vector<std::string> terms;
  terms.reserve(terms_.Size());
  for (const auto& [term, texts] : terms_) terms.push_back(term);
  return terms;
}

}  // namespace engine
