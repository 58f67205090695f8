#pragma once
// The five simulated analytics SDKs of the program, made together from one settings record.
//
// Each SDK writes what it sends to its own JSON-lines file in the folder (SdkRecorder.h):
//   product.jsonl, metrics.jsonl, attribution.jsonl, social.jsonl, backend.jsonl
// settings.folder empty: <data folder>/analytics, resolved when the bundle is made (set the data folder
// first). settings.writeFiles false keeps everything in memory (tests). settings.backendWaitsForSwitch
// makes the backend's analytics hold its events until the game first sets its collection switch
// (BackendAnalyticsSdk.h); the program's bundle does. The attribution SDK keeps its
// device id in the given preferences (the process store when none is given).
// The program makes one bundle and keeps it for the whole process; the analytics installer binds its
// members.
#include <filesystem>

#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/sdk/analytics/BackendAnalyticsSdk.h"
#include "platform/sdk/analytics/MetricsSdk.h"
#include "platform/sdk/analytics/ProductAnalyticsSdk.h"
#include "platform/sdk/analytics/SocialSdk.h"

namespace platform::core {
class Preferences;
}

namespace platform::sdk {

struct AnalyticsSdkSettings {
  std::filesystem::path folder;
  bool writeFiles = true;
  SocialSdkSettings social;
  bool backendWaitsForSwitch = false;
};

class AnalyticsSdks {
 public:
  static constexpr const char* kFolderName = "analytics";

  explicit AnalyticsSdks(const AnalyticsSdkSettings& settings = {}, core::Preferences* preferences = nullptr);
  AnalyticsSdks(const AnalyticsSdks&) = delete;
  AnalyticsSdks& operator=(const AnalyticsSdks&) = delete;

  // The folder of the files; empty when nothing is written.
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;

 public:
  ProductAnalyticsSdk product;
  MetricsSdk metrics;
  AttributionSdk attribution;
  SocialSdk social;
  BackendAnalyticsSdk backend;
};

}  // namespace platform::sdk
