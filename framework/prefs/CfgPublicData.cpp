/*
 * Searches and edits one static vector of names by linear scan.
 */
#include "framework/prefs/CfgPublicData.h"

#include <algorithm>

namespace Pebblekit {

std::vector<std::string> CfgPublicData::mCfgKeys;

bool CfgPublicData::Contains(std::string_view key) {
  return std::find(mCfgKeys.begin(), mCfgKeys.end(), key) != mCfgKeys.end();
}

void CfgPublicData::Remove(std::string_view key) {
  const auto it = std::find(mCfgKeys.begin(), mCfgKeys.end(), key);
  // An absent name leaves the list untouched; erasing keeps the order of the rest.
  if (it != mCfgKeys.end()) mCfgKeys.erase(it);
}

void CfgPublicData::Reset() { mCfgKeys.clear(); }

}  // namespace Pebblekit
