#pragma once
// Stand-in for the Android bridge: calls of static methods of the Java plug-in classes shipped with the
// app. It hosts two plug-ins:
//   the publisher's install-source class (InstallSourceClass), "GetPackageInstallerName": the
//   installer's package name;
//   the rating plug-in (RateClass), "ShowRate": shows the store's rating flow (here a log line).
// Answers come from the "androidBridge" section of the simulator settings:
//   "installerPackageName"  string, or null for a null answer (default "com.android.vending", a store
//                           install);
//   "missingClasses"        class names that are not in the app (default none).
// A missing class or method, or a call with the wrong result type, throws AndroidBridgeError, as the
// Java side would raise.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AndroidBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidBridge {
 public:
  static constexpr std::string_view InstallSourceClass = "com.kestrel.bundles.Routines";
  static constexpr std::string_view RateClass = "com.aar.rate.RateUtils";

  // A static method without arguments that returns a string; none for a null string.
  static std::optional<std::string> CallStaticString(std::string_view className, std::string_view method);
  // A static method without arguments or result.
  static void CallStatic(std::string_view className, std::string_view method);

  // "class.method" of every call made, for tests.
  static const std::vector<std::string>& Calls();
  static void Reset();
};

}  // namespace engine
