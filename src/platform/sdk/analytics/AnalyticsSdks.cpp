/*
 * Builds the five SDKs from one settings record, giving each its own file path in a shared folder.
 */
#include "platform/sdk/analytics/AnalyticsSdks.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Preferences.h"

namespace platform::sdk {

namespace {

std::filesystem::path FolderOf(const AnalyticsSdkSettings& settings) {
  if (!settings.writeFiles) return {};
  if (!settings.folder.empty()) return settings.folder;
  return core::DataFolder() / AnalyticsSdks::kFolderName;
}

// An empty folder must stay an empty path; appending the name would give a relative file such as
// "product.jsonl".
std::filesystem::path FileIn(const std::filesystem::path& folder, const char* network) {
  if (folder.empty()) return {};
  return folder / (std::string(network) + ".jsonl");
}

}  // namespace

// Relies on folder_ being declared before the SDKs: members are initialised in declaration order,
// and each file path is built from it.
AnalyticsSdks::AnalyticsSdks(const AnalyticsSdkSettings& settings, core::Preferences* preferences)
    : folder_(FolderOf(settings)),
      product(FileIn(folder_, "product")),
      metrics(FileIn(folder_, "metrics")),
      attribution(preferences ? *preferences : core::GetPreferences(), FileIn(folder_, "attribution")),
      social(FileIn(folder_, "social"), settings.social),
      backend(FileIn(folder_, "backend"), settings.backendWaitsForSwitch) {}

}  // namespace platform::sdk
