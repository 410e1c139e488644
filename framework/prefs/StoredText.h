#pragma once
// Joining and cutting the list texts that list keys keep in the store.

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace Pebblekit::StoredText {

std::string Join(const std::vector<std::string>& items, std::string_view separator);
// Cuts at every separator, left to right; empty pieces are kept or dropped as asked.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool keepEmpty);
// Empty or only white space.
bool IsBlank(std::string_view text);

// Number lists: the items' texts joined with ",".
template <typename T, typename Format>
void SaveNumbers(std::string_view key, const std::vector<T>& items, Format format) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const T& item : items) texts.push_back(format(item));
  engine::PrefStore::Current().SetString(key, Join(texts, ","));
}

// Absent, empty or blank text gives the default; otherwise every piece that parses, in order.
template <typename T, typename Parse>
std::vector<T> LoadNumbers(std::string_view key, const std::vector<T>& defaultVal, Parse parse) {
  const engine::PrefStore& store = engine::PrefStore::Current();
  if (!store.HasKey(key)) return defaultVal;
  const std::string text = store.GetString(key);
  if (IsBlank(text)) return defaultVal;
  std::vector<T> items;
  for (const std::string& piece : Split(text, ",", true)) {
    if (const auto value = parse(piece)) items.push_back(*value);
  }
  return items;
}

}  // namespace Pebblekit::StoredText
