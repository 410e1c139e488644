#pragma once
// Loads config tables into record dictionaries and counts the loads still under way.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/refdata/RefBase.h"
#include "framework/refdata/TextResource.h"
#include "framework/singleton/SingletonRegistry.h"

class BaseRefDataMgr {
 public:
  // Table loads started and not yet finished, over all loads.
  inline static int pendings = 0;

  // A routine for the routine host (CoDelegator) that loads one table (LoadTableNow) in its first step, then
  // waits a frame at a time until no load is pending. The path is taken by value: the routine outlives the
  // caller's text.
  template <typename K, typename R>
  static engine::Routine Co_LoadGeneric(RefDictionary<K, R>& table, std::string filePath = {}) {
    LoadTableNow(table, filePath);
    while (pendings > 0) co_await engine::NextFrame{};
  }

  // Hands the text resource at filePath (none when it is missing, which is logged) to the callback.
  static void Load_RefData(std::string_view filePath,
                           const std::function<void(const std::optional<TextResource>&)>& callback);

  // Loads one table, from filePath or, when it is empty, from "refdata/" + the record name, counting it
  // in pendings while it runs. A missing table leaves the dictionary as it was.
  template <typename K, typename R>
  static void LoadTableNow(RefDictionary<K, R>& table, std::string_view filePath) {
    const std::string path = filePath.empty() ? "refdata/" + D2TableMgr::RefName<R>() : std::string(filePath);
    LoadCounted(table, path);
  }

  // The same load from the bare record name; nothing calls it.
  template <typename K, typename R>
  static void LoadGeneric(RefDictionary<K, R>& table) {
    const std::string name = D2TableMgr::RefName<R>();
    engine::Log::Info(engine::Culture::Format("LoadTable:<{0}> start ...", name));
    LoadCounted(table, name);
  }

  template <typename T>
  static std::optional<T> ParseValue(std::string_view value) {
    return RefBase::ParseValue<T>(value);
  }

  // Forgets unfinished loads and the row being read; for tests.
  static void Reset() {
    pendings = 0;
    RefBase::ClearData();
  }

 private:
  // Counts the load in pendings until it has finished, also when parsing throws, so that nobody waiting
  // for pendings to reach 0 waits forever.
  class PendingLoad {
   public:
    PendingLoad() {
      SingletonRegistry::Track(&BaseRefDataMgr::Reset);
      ++pendings;
    }
    ~PendingLoad() { --pendings; }
    PendingLoad(const PendingLoad&) = delete;
    PendingLoad& operator=(const PendingLoad&) = delete;
  };

  template <typename K, typename R>
  static void LoadCounted(RefDictionary<K, R>& table, const std::string& path) {
    const PendingLoad pending;
    RunLoad(path, [&table, &path] {
      Load_RefData(path, [&table](const std::optional<TextResource>& resource) {
        D2TableMgr::LoadByTable(table, D2TableMgr::LoadTable(resource, 2, 3));
      });
    });
  }

  // Runs one table's load; a failure that no row handles (such as running out of memory while parsing)
  // is logged with the table's path and the reason instead of escaping.
  static void RunLoad(std::string_view path, const std::function<void()>& load);
};
