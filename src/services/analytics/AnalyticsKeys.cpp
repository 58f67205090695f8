/*
 * Loads the SDK keys in two steps, reading the text and then parsing it into the described fields,
 * with a separate log line for each kind of failure.
 */
#include "services/analytics/AnalyticsKeys.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::services {

AnalyticsKeys AnalyticsKeys::Load(const std::filesystem::path& file) {
  AnalyticsKeys keys;
  std::string error;
  const auto text = platform::core::ReadTextFile(file, &error);
  if (!text) {
    platform::log::Error("Analytics keys: cannot read {}: {}", file.string(), error);
    return keys;
  }
  const platform::json::Status status = platform::json::ReadExact(*text, keys);
  if (!status) {
    platform::log::Error("Analytics keys: {} {}", file.string(), status.Error().ToString());
    // Returns new empty keys, so a partly filled set is never passed on.
    return AnalyticsKeys{};
  }
  return keys;
}

}  // namespace game::services
