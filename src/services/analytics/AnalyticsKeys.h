#pragma once
// The SDK keys of the analytics networks, a settings file of the build
// (content/Settings/AnalyticsKeys.json):
//   apiKeyiOS, apiKeyAndroid  the product-analytics SDK's application keys (UUID form); Android is used
//   attributionDevKey         the install-attribution SDK's developer key (22 letters and digits)
//   metricsApiKey             the metrics SDK's application key
// Keys are secrets of the build: no code holds one and no log line shows one.
//
// Load(file) never throws: a file that is missing or does not fit is logged (the file and the place,
// never a value) and the keys are empty; an SDK given an empty key stays uninitialised and says so.
#include <filesystem>
#include <string>

#include "platform/json/Members.h"

namespace game::services {

struct AnalyticsKeys {
  static constexpr const char* kContentPath = "Settings/AnalyticsKeys.json";

  std::string apiKeyiOS;
  std::string apiKeyAndroid;
  std::string attributionDevKey;
  std::string metricsApiKey;

  static AnalyticsKeys Load(const std::filesystem::path& file);

  static void Describe(platform::json::Members<AnalyticsKeys>& m) {
    m.Field("apiKeyiOS", &AnalyticsKeys::apiKeyiOS)
        .Field("apiKeyAndroid", &AnalyticsKeys::apiKeyAndroid)
        .Field("attributionDevKey", &AnalyticsKeys::attributionDevKey)
        .Field("metricsApiKey", &AnalyticsKeys::metricsApiKey);
  }
};

}  // namespace game::services
