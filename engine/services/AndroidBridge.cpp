/*
 * Answers static Java calls by name. Each call is first noted in a process-wide list, then its
 * class is checked against the two hosted ones and the missing-class setting, then its method
 * against the one that the entry point accepts. A failed check throws AndroidBridgeError, so a
 * refused call still appears in Calls() until Reset().
 */
#include "engine/services/AndroidBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/SimulatorSettings.h"

namespace engine {
namespace {

constexpr std::string_view kSection = "androidBridge";

std::vector<std::string>& CallList() {
  static std::vector<std::string> calls;
  return calls;
}

void OpenClass(std::string_view className, std::string_view method) {
  CallList().push_back(std::string(className) + "." + std::string(method));
  const auto missing = SimulatorSettings::Value<std::vector<std::string>>(kSection, "missingClasses", {});
  const bool known = className == AndroidBridge::InstallSourceClass || className == AndroidBridge::RateClass;
  if (!known || std::find(missing.begin(), missing.end(), className) != missing.end()) {
    throw AndroidBridgeError("java.lang.ClassNotFoundException: " + std::string(className));
  }
}

[[noreturn]] void NoSuchMethod(std::string_view className, std::string_view method) {
  throw AndroidBridgeError("java.lang.NoSuchMethodError: no static method \"" + std::string(method) + "\" in " +
                           std::string(className));
}

}  // namespace

std::optional<std::string> AndroidBridge::CallStaticString(std::string_view className, std::string_view method) {
  OpenClass(className, method);
  // A hosted class with the wrong result type ends here too: asking RateClass for a string passes
  // OpenClass and then throws.
  if (className != InstallSourceClass || method != "GetPackageInstallerName") NoSuchMethod(className, method);
  const nlohmann::json& section = SimulatorSettings::Section(kSection);
  // Looked up raw because null has a meaning of its own: an absent field gives the default, null
  // gives no installer, and another type such as 5 goes on to Value, which warns and returns the
  // default.
  const auto it = section.find("installerPackageName");
  if (it == section.end()) return std::string("com.android.vending");
  if (it->is_null()) return std::nullopt;
  return SimulatorSettings::Value<std::string>(kSection, "installerPackageName", "com.android.vending");
}

void AndroidBridge::CallStatic(std::string_view className, std::string_view method) {
  OpenClass(className, method);
  if (className != RateClass || method != "ShowRate") NoSuchMethod(className, method);
  Log::Info("Android: the store's rating flow is shown");
}

const std::vector<std::string>& AndroidBridge::Calls() { return CallList(); }

void AndroidBridge::Reset() { CallList().clear(); }

}  // namespace engine
