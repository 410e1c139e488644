/*
 * Builds the settings in layers: the defaults, then the asset, then the optional override file,
 * then two environment variables, each laid over the one before. Both JSON layers go through
 * Apply, which walks a table of names and member pointers and lets Assign check each value against
 * the type of its field. A bad value costs only its own field, while a text that is not an object
 * changes nothing. Load gives no object at all when the asset itself fails.
 */
#include "sdk/settings/SDKBundleSettings.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Kestrel::Bundles::Internal {
namespace {

using S = SDKBundleSettings;
using FieldPointer = std::variant<bool S::*, float S::*, std::string S::*, std::optional<std::string> S::*>;

// Ties a JSON member name, matched exactly, to the field it fills; the kind of pointer decides
// which values are accepted.
struct Field {
  std::string_view name;
  FieldPointer member;
};

// A settings field without a row here is never read from JSON. Keep the array size equal to the
// number of rows: too small does not compile, too large leaves blank entries at the end.
const std::array<Field, 25>& Fields() {
  static const std::array<Field, 25> fields{{
      {"enableFPS", &S::enableFPS},
      {"gameAnalyticsAndroidGameKey", &S::gameAnalyticsAndroidGameKey},
      {"gameAnalyticsAndroidSecretKey", &S::gameAnalyticsAndroidSecretKey},
      {"gameAnalyticsIosGameKey", &S::gameAnalyticsIosGameKey},
      {"gameAnalyticsIosSecretKey", &S::gameAnalyticsIosSecretKey},
      {"facebookAppId", &S::facebookAppId},
      {"clientToken", &S::clientToken},
      {"enableOpenIntervalTime", &S::enableOpenIntervalTime},
      {"firstOpenInterstitialIntervalTime", &S::firstOpenInterstitialIntervalTime},
      {"OpenInterstitialIntervalTime", &S::OpenInterstitialIntervalTime},
      {"interstitialIntervalTime", &S::interstitialIntervalTime},
      {"disableVideo", &S::disableVideo},
      {"enableBanner", &S::enableBanner},
      {"enableIOSBanner", &S::enableIOSBanner},
      {"androidAdmobAppID", &S::androidAdmobAppID},
      {"androidRewardAdUnitID", &S::androidRewardAdUnitID},
      {"androidInterstitialAdUnitID", &S::androidInterstitialAdUnitID},
      {"androidBannerAdUnitID", &S::androidBannerAdUnitID},
      {"iOSAdmobAppID", &S::iOSAdmobAppID},
      {"iOSRewardAdUnitID", &S::iOSRewardAdUnitID},
      {"iOSInterstitialAdUnitID", &S::iOSInterstitialAdUnitID},
      {"iOSBannerAdUnitID", &S::iOSBannerAdUnitID},
      {"SingularAPIkey", &S::SingularAPIkey},
      {"SingularSecretkey", &S::SingularSecretkey},
      {"EditorIdfa", &S::EditorIdfa},
  }};
  return fields;
}

// Problem texts continue the warning in Apply after the field name, so they start with a verb.
constexpr const char* kWrongType = "has the wrong type";

// Stores the value when it fits the field and returns null; otherwise the field keeps what it holds and the
// result says what is wrong.
const char* Assign(S& settings, const FieldPointer& member, const nlohmann::json& value) {
  // One overload per pointer kind; a new kind in FieldPointer does not compile until it has one
  // here.
  struct Visitor {
    S& settings;
    const nlohmann::json& value;
    const char* operator()(bool S::*m) const {
      // Strict: 1 or "true" is refused.
      if (!value.is_boolean()) return kWrongType;
      settings.*m = value.get<bool>();
      return nullptr;
    }
    // Every number is a pause between interstitials in seconds: none at all is not one to take.
    const char* operator()(float S::*m) const {
      if (!value.is_number()) return kWrongType;
      // Tested after narrowing to float, so 0, -5 and a number too small for a float, such as
      // 1e-60, are all refused. Integers are fine: 45 is stored as 45.0.
      if (!(value.get<float>() > 0.0f)) return "is not above 0";
      settings.*m = value.get<float>();
      return nullptr;
    }
    const char* operator()(std::string S::*m) const {
      if (!value.is_string()) return kWrongType;
      settings.*m = value.get<std::string>();
      return nullptr;
    }
    const char* operator()(std::optional<std::string> S::*m) const {
      // Null is a real value here, so the override file can clear what the asset set; a plain
      // string field refuses it.
      if (value.is_null()) {
        settings.*m = std::nullopt;
        return nullptr;
      }
      if (!value.is_string()) return kWrongType;
      settings.*m = value.get<std::string>();
      return nullptr;
    }
  };
  return std::visit(Visitor{settings, value}, member);
}

// None means the file could not be opened. An empty file gives an empty text, which Apply then
// reports as not being an object.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An unset or empty variable leaves the field alone, so the environment can replace a value but
// not blank it.
void ApplyEnvironment(std::string& field, const char* variable) {
  if (const char* value = std::getenv(variable); value && *value) field = value;
}

}  // namespace

bool SDKBundleSettings::Apply(std::string_view json, std::string_view source) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested below.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::Log::Error("SDKBundle settings " + std::string(source) + " is not a JSON object");
    return false;
  }
  // Walks the table, not the JSON, so unknown members are ignored without a warning.
  for (const Field& field : Fields()) {
    const auto it = parsed.find(field.name);
    if (it == parsed.end()) continue;
    if (const char* problem = Assign(*this, field.member, *it)) {
      // Only the field's name: a value may be a secret.
      engine::Log::Warning("SDKBundle settings " + std::string(source) + ": field " + std::string(field.name) +
                           " " + problem + " and is ignored");
    }
  }
  return true;
}

std::unique_ptr<SDKBundleSettings> SDKBundleSettings::Load() {
  const auto asset = engine::Resources::LoadFile(SETTING_RESOURCES_PATH, ".json");
  if (!asset) return nullptr;
  auto settings = std::make_unique<SDKBundleSettings>();
  // Without a usable asset, neither the override file nor the environment is consulted.
  if (!settings->Apply(*asset, SETTING_RESOURCES_PATH)) return nullptr;
  const auto overrideFile = engine::DataFolder::Get() / OVERRIDE_FILE_NAME;
  // The result is dropped on purpose: a malformed override changes no field, so the asset's values
  // stand.
  if (const auto local = ReadFile(overrideFile)) settings->Apply(*local, OVERRIDE_FILE_NAME);
  ApplyEnvironment(settings->SingularAPIkey, ATTRIBUTION_KEY_VARIABLE);
  ApplyEnvironment(settings->SingularSecretkey, ATTRIBUTION_SECRET_VARIABLE);
  return settings;
}

}  // namespace Kestrel::Bundles::Internal
