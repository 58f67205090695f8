/*
 * Reads the key file as text, then fills the fields named in Describe, turning a failure of either
 * step into a log line and empty keys.
 */
#include "services/ads/MediationKeys.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::services {

MediationKeys MediationKeys::Load(const std::filesystem::path& file) {
  MediationKeys keys;
  std::string error;
  const auto text = platform::core::ReadTextFile(file, &error);
  if (!text) {
    platform::log::Error("Mediation keys: cannot read {}: {}", file.string(), error);
    return keys;
  }
  const platform::json::Status status = platform::json::ReadExact(*text, keys);
  if (!status) {
    platform::log::Error("Mediation keys: {} {}", file.string(), status.Error().ToString());
    // A fresh object, so nothing the reader filled in before failing reaches the caller.
    return MediationKeys{};
  }
  return keys;
}

}  // namespace game::services
