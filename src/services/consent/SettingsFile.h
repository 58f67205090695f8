#pragma once
// Reads one settings file of the build into a record with the exact-name mapping. Never throws: a file
// that is missing or does not fit is logged (`what`, the file and the place) and the record comes back
// empty.
#include <filesystem>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::services {

template <class T>
T LoadSettingsFile(const std::filesystem::path& file, const char* what) {
  T settings;
  std::string error;
  const auto text = platform::core::ReadTextFile(file, &error);
  if (!text) {
    platform::log::Error("{}: cannot read {}: {}", what, file.string(), error);
    return settings;
  }
  if (const platform::json::Status status = platform::json::ReadExact(*text, settings); !status) {
    platform::log::Error("{}: {} {}", what, file.string(), status.Error().ToString());
    return T{};
  }
  return settings;
}

}  // namespace game::services
