#pragma once
// Stand-in of the attribution service: named events, ad-revenue records and global properties, recorded
// as telemetry of the service "attribution". Its key, secret and app id are taken but never recorded.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct AttributionConfig {
  std::string apiKey;
  std::string secret;
  std::string facebookAppId;
};

struct AttributionAdRevenue {
  std::string adPlatform;
  std::string currency;
  double revenue = 0.0;
  std::string networkName;
};

class AttributionService {
 public:
  static constexpr int kMaxGlobalProperties = 5;

  static void Initialize(const AttributionConfig& config);
  static bool IsInitialized();

  static void Event(std::string_view name,
                    const nlohmann::ordered_json& attributes = nlohmann::ordered_json::object());
  static void AdRevenue(const AttributionAdRevenue& record);
  // False when the key exists and may not be replaced, or when the property limit is reached.
  static bool SetGlobalProperty(std::string_view key, std::string_view value, bool overrideExisting);
  static std::string GlobalProperty(std::string_view key);

  static void Reset();
};

}  // namespace engine
