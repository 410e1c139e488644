#pragma once
// A persisted value of one type that owns one named entry of the preference store.
//
// The store is read once when the key is made; from then on the cache is the truth and every assignment
// writes the store and raises OnChange (new, old) and OnChange0, even when the value is unchanged.
// A key without a name keeps its value in memory only and never touches the store.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "framework/prefs/CfgPublicData.h"

namespace Pebblekit {

template <typename T>
class CfgKey {
 public:
  // A key without a name: nothing is registered, read or written.
  explicit CfgKey(T defaultVal) : _val(defaultVal), _defaultVal(std::move(defaultVal)) {}

  // A named key; the name is registered even when empty, though only a non-empty one is persistent. A bare
  // CfgKey reads nothing; each typed key reads the store at the end of its own constructor, once its
  // stored form is in place (a base constructor cannot reach it).
  CfgKey(std::string key, T defaultVal)
      : _key(std::move(key)), _mIsPersistent(!_key.empty()), _val(defaultVal), _defaultVal(std::move(defaultVal)) {
    if (CfgPublicData::Contains(_key)) {
      engine::Log::Error("CfgKey has existed " + _key + "!");
    } else {
      CfgPublicData::mCfgKeys.push_back(_key);
    }
  }

  virtual ~CfgKey() = default;
  CfgKey(const CfgKey&) = delete;
  CfgKey& operator=(const CfgKey&) = delete;

  const std::string& Key() const { return _key; }
  const std::string& PrefKey() const { return _key; }
  bool IsPersistent() const { return _mIsPersistent; }

  const T& Val() {
    TryReload();
    return _val;
  }

  // Writes the store first, then updates the cache and raises both events.
  void SetVal(T value) {
    if (_mIsPersistent) SaveVal(_key, value);
    const T old = std::exchange(_val, value);
    OnChange.Invoke(value, old);
    OnChange0.Invoke();
  }

  // The cached value for an in-place edit (list keys); call Save() afterwards to write it.
  T& MutableVal() {
    TryReload();
    return _val;
  }

  const T& mDefaultVal() const { return _defaultVal; }
  // Changes the default and re-reads the store with it; no event, no write.
  void SetDefaultVal(T value) {
    _defaultVal = std::move(value);
    _val = _mIsPersistent ? LoadVal(_key, _defaultVal) : _defaultVal;
  }

  // Writes the cached value without raising events.
  void Save() {
    if (_mIsPersistent) SaveVal(_key, _val);
  }

  // Deletes the store entry and forgets the name; the cached value stays, and a later assignment writes
  // the entry again.
  void ClearData() {
    if (_mIsPersistent) engine::PrefStore::Current().DeleteKey(_key);
    CfgPublicData::Remove(_key);
  }

  engine::Event<const T&, const T&> OnChange;
  engine::Event<> OnChange0;

 protected:
  // The one read of the store in the key's life; typed keys call it last in their constructors.
  void Load() {
    if (_mIsPersistent) _val = LoadVal(_key, _defaultVal);
  }

  virtual void TryReload() {}
  virtual void SaveVal(std::string_view /*key*/, const T& /*val*/) {}
  virtual T LoadVal(std::string_view /*key*/, const T& defaultVal) { return defaultVal; }

  std::string _key;
  bool _mIsPersistent = false;
  T _val;
  T _defaultVal;
};

}  // namespace Pebblekit
